#pragma once
// Touches, the mouse as finger 0, and the back key, as the game reads them each frame.
// Positions are screen pixels with the origin at the bottom left. Raw events arrive between
// frames (from SDL, a script or a test) and become per-frame phases in BeginFrame; a finger that
// goes down and up between two frames is seen as Began in one frame and Ended in the next, so a
// quick tap is never lost. A press, its moves and its lift that pile up in one slow frame are
// spread the same way (Began at the press, Moved at the last point, then Ended), so a stroke
// never shrinks to its end point.

#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace bm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back };

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void Set(int width, int height, float dpi) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 420;
};

class Input {
public:
    // Raw events, in the order they happened.
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);
    static void FingerCancel(int fingerId);
    static void KeyDown(Key key);
    // Turns the raw events since the last frame into this frame's touches.
    static void BeginFrame();
    static void Reset();

    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int index) { return touches_.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return touches_; }
    static bool multiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // The mouse view of finger 0.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition() { return mousePosition_; }

    static bool GetKeyDown(Key key);
    // Raw events so far: a frame after any of them is drawn anew.
    static long eventCount() { return eventCount_; }

private:
    static inline long eventCount_ = 0;
    struct Event {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        int id;
        Vec2 position;
        Vec2 lastReported;
        bool down = false;
        bool began = false;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
    };

    static Finger* FindFinger(int id);

    static inline std::deque<Event> pending_;
    static inline std::vector<Finger> fingers_;
    static inline std::vector<Touch> touches_;
    static inline bool multiTouch_ = true;
    static inline bool backPending_ = false;
    static inline bool backThisFrame_ = false;
    static inline Vec2 mousePosition_{};
};

}  // namespace bm
