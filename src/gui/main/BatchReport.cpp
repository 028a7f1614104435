/*
 * Keeps one entry per file in the order of the Add calls and works out every count, the summary,
 * the listing and the remaining paths from that list each time it is asked, so nothing is cached
 * and a later Add shows at once. The encrypt flag picks the encryption or decryption wording. The
 * cancel and program-end flags decide which parts of the summary and listing appear.
 */
#include "main/BatchReport.h"

#include "main/MainTexts.h"

#include <QDir>

#include <algorithm>

using namespace MainTexts;

void BatchReport::Add(const QString& path, Result result, const QString& reason, const QStringList& warnings)
{
    // A repeated path is not merged: adding the same file twice makes two entries, and both are
    // counted.
    entries_.push_back({path, result, reason, warnings});
}

int BatchReport::Count(Result result) const
{
    return int(std::count_if(entries_.begin(), entries_.end(), [result](const Entry& e) { return e.result == result; }));
}

bool BatchReport::AnyWarnings() const
{
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.warnings.isEmpty(); });
}

bool BatchReport::AllDone() const
{
    // With no entries this is true, since zero done equals zero entries.
    return Count(Result::Done) == entries_.size();
}

QStringList BatchReport::Remaining() const
{
    QStringList paths;
    for (const Entry& entry : entries_)
        if (entry.result != Result::Done) paths << entry.path;
    return paths;
}

QString BatchReport::Summary() const
{
    QString summary;
    // The cancel sentence leads, followed by one space, before the counts.
    if (cancelled_) summary = QString(encrypt_ ? EncryptionCancelled : DecryptionCancelled) + " ";
    // Example: three entries, two Done and one Failed, no cancel, not ending: "Encrypted (locked)
    // 2 of 3 files." then " Failed: 1." then " These stay chosen."; each later piece carries its
    // own leading space.
    summary += QString(encrypt_ ? BatchEncryptedCount : BatchDecryptedCount)
                   .arg(Count(Result::Done))
                   .arg(entries_.size());
    if (const int failed = Count(Result::Failed)) summary += QString(BatchFailedCount).arg(failed);
    if (const int notDone = Count(Result::NotDone)) summary += QString(BatchNotDoneCount).arg(notDone);
    // At the program's end nothing stays chosen, so this sentence is dropped.
    if (!AllDone() && !programEnding_) summary += BatchRestChosen;
    return summary;
}

QString BatchReport::Listing() const
{
    // True for a cancel that came before any file was done or failed, which leaves only NotDone
    // entries, or none.
    const bool nothingHappened = !AnyFailed() && Count(Result::Done) == 0;
    if (!programEnding_ && !AnyWarnings() && (AllDone() || nothingHappened)) return {};
    QStringList lines;
    const auto heading = [&](const QString& text) {
        // A blank line separates the sections; the first heading gets none.
        if (!lines.isEmpty()) lines << QString();
        lines << text;
    };
    const auto section = [&](Result result, const QString& title) {
        bool headed = false;
        for (const Entry& entry : entries_) {
            if (entry.result != result) continue;
            if (!headed) heading(title);
            headed = true;
            const QString name = QDir::toNativeSeparators(entry.path);
            lines << (entry.reason.isEmpty() ? name : name + ": " + entry.reason);
        }
    };
    section(Result::Failed, programEnding_ ? BatchFailedListAtEnd : BatchFailedList);
    section(Result::NotDone, programEnding_ ? BatchNotDoneListAtEnd : BatchNotDoneList);
    if (AnyWarnings()) {
        heading(BatchWarningsList);
        // Appending a QStringList adds each warning as a line of its own, without the file name;
        // entries with no warnings add nothing.
        for (const Entry& entry : entries_) lines << entry.warnings;
    }
    // Files done are worth naming when others were not.
    if (!AllDone() || programEnding_) section(Result::Done, encrypt_ ? BatchEncryptedList : BatchDecryptedList);
    return lines.join('\n');
}
