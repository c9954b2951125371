/*
 * A static flag lets one loader per process instantiate its listed templates; a path that yields
 * no copy is skipped and not retried later.
 */
#include "framework/navigation/dont_destroy_loader.h"

#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"

namespace bm {

void DontDestroyLoader::Fields(FieldReader& f) {
    f("prefabs", prefabs);
}

void DontDestroyLoader::Awake() {
    if (isLoaded) return;
    isLoaded = true;
    for (const std::string& path : prefabs)
        if (GameObject* copy = Templates::Instantiate(path)) DontDestroyOnLoad(copy);
}

}  // namespace bm
