#pragma once
// What became of each file of a batch run: done (perhaps with warnings that are
// no failures), failed (with the reason), or left as it was by a cancel. Gives
// the summary for the status line, the listing of the files when not all were
// done or some gave warnings, and the files that stay chosen for another try.
#include <QList>
#include <QString>
#include <QStringList>

class BatchReport
{
public:
    enum class Result { Done, Failed, NotDone };

    explicit BatchReport(bool encrypt) : encrypt_(encrypt) {}

    void Add(const QString& path, Result result, const QString& reason = QString(),
             const QStringList& warnings = QStringList());
    void SetCancelled() { cancelled_ = true; }
    // The program ends after the batch: nothing stays chosen, and the listing
    // names every file, done or not.
    void SetProgramEnding() { programEnding_ = true; }

    bool AllDone() const;
    bool AnyFailed() const { return Count(Result::Failed) > 0; }
    // The failed files and those the cancel left, in the batch's order.
    QStringList Remaining() const;

    // "Encrypted (locked) 2 of 3 files. Failed: 1. These stay chosen.", after
    // "The encryption was cancelled." when it was.
    QString Summary() const;
    // Empty when there is nothing to list: every file done without a warning,
    // or a cancel before anything was done or failed; never at the program's end.
    QString Listing() const;

private:
    struct Entry
    {
        QString path;
        Result result;
        QString reason;
        QStringList warnings;
    };
    int Count(Result result) const;
    bool AnyWarnings() const;

    bool encrypt_;
    bool cancelled_ = false;
    bool programEnding_ = false;
    QList<Entry> entries_;
};
