#pragma once
// A window text kept once, in English, under the name of the group it belongs
// to. Wherever it is shown it becomes the text of the user's language; the
// English stays the source the translations are made from.
#include <QCoreApplication>
#include <QString>

struct TranslatableText
{
    const char* context;
    const char* source;

    QString Text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return Text(); }
};

// Marks a fixed text of the group "context" for the translators and keeps it
// with its group, e.g.
//   inline constexpr TranslatableText Ready = {"MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready.")};
