#pragma once
// Answers the program's modal questions from a script and records every prompt,
// so window tests run without a modal loop. Installed for its lifetime.
#include "main/UserPrompts.h"

#include <QStringList>
#include <deque>

class ScriptedPrompts : public UserPrompts
{
public:
    struct Shown
    {
        QString kind;   // "warning", "information", "question", "input", "open", "quit"
        QString text;
    };

    ScriptedPrompts() { SetPrompts(this); }
    ~ScriptedPrompts() override { SetPrompts(nullptr); }

    // Answers, consumed in order; a question with no scripted answer is answered No,
    // an input with none is cancelled, a file dialog with none is cancelled.
    std::deque<bool> questionAnswers;
    std::deque<QString> inputAnswers;       // a null QString cancels
    std::deque<QStringList> openAnswers;

    std::vector<Shown> shown;
    int quitCount = 0;

    void Warning(QWidget*, const QString& text) override { shown.push_back({"warning", text}); }
    void Information(QWidget*, const QString& text) override { shown.push_back({"information", text}); }
    bool Question(QWidget*, const QString& text) override
    {
        shown.push_back({"question", text});
        if (questionAnswers.empty()) return false;
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    bool InputText(QWidget*, const QString& caption, const QString& prompt, QString& value) override
    {
        shown.push_back({"input", caption + "|" + prompt});
        if (inputAnswers.empty() || inputAnswers.front().isNull()) {
            if (!inputAnswers.empty()) inputAnswers.pop_front();
            return false;
        }
        value = inputAnswers.front();
        inputAnswers.pop_front();
        return true;
    }
    QStringList OpenFileNames(QWidget*, const QString& caption, const QString&) override
    {
        shown.push_back({"open", caption});
        if (openAnswers.empty()) return {};
        QStringList answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    void Quit() override
    {
        shown.push_back({"quit", {}});
        ++quitCount;
    }

    QStringList Texts(const QString& kind) const
    {
        QStringList texts;
        for (const auto& s : shown)
            if (s.kind == kind) texts << s.text;
        return texts;
    }
};
