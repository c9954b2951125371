#pragma once
// Types its text out one character at a time on real time, then calls back.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Text;

class TextUpdateAnim : public Component {
public:
    float charsPerSecond = 0.1f;  // seconds between two characters, despite the name
    std::string words;            // the whole text, taken from the text at the start
    bool isActive = false;
    float timer = 0;
    Weak<Text> myText;   // the object's own text when not set
    int currentPos = 0;  // characters shown, counting a multi-byte letter as one
    std::function<void()> didDissmissAction;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    void StartEffect(std::function<void()> callback);

private:
    void Finish();
};

}  // namespace bm
