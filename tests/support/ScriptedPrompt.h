#pragma once
#include "model/Shell.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Answers message boxes from a queue and records every box shown. A box with no answer queued gets
// what the prompt was made with: the first button (OK, or Yes where the box has one), Cancel, or a
// failure of the running test (and Cancel) where no box may come unasked.
class CScriptedPrompt : public IPrompt {
public:
    enum class Otherwise { kFirstButton, kCancel, kFail };
    struct Box {
        std::string text;
        unsigned style;
    };

    explicit CScriptedPrompt(Otherwise otherwise = Otherwise::kFirstButton) : otherwise_(otherwise) {}

    int MessageBox(const std::string& text, unsigned style) override {
        boxes.push_back({text, style});
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        switch (otherwise_) {
        case Otherwise::kFirstButton: {
            const unsigned buttons = style & MB_BUTTONMASK;
            return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
        }
        case Otherwise::kFail:
            ADD_FAILURE() << "unexpected message box: " << text;
            return IDCANCEL;
        case Otherwise::kCancel:
            break;
        }
        return IDCANCEL;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Box& box : boxes) texts.push_back(box.text);
        return texts;
    }
    std::vector<unsigned> Styles() const {
        std::vector<unsigned> styles;
        for (const Box& box : boxes) styles.push_back(box.style);
        return styles;
    }

    std::vector<Box> boxes;
    std::deque<int> answers;

private:
    Otherwise otherwise_;
};
