"""Chapter 3."""
from level_parts import level, scene  # noqa: F401
