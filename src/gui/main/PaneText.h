#pragma once
// The one road between what a pane, an edit or the clipboard holds (Unicode,
// lines broken by LF) and the program's own texts (8-bit Windows-1252, lines
// broken by CR LF), used by every command of the main window.
#include <QString>

#include <optional>
#include <string>

// The program's text for a pane text: every line break becomes CR LF and every
// character its Windows-1252 byte. Nothing when a character has no byte; then
// offending (if given) names the first such character.
std::optional<std::string> PaneToProgramText(const QString& paneText, QString* offending = nullptr);

// The pane text for a program text: CR LF back to LF, bytes through Windows-1252.
QString ProgramTextToPane(const std::string& programText);

// A message of the engine or the store as a message box shows it: CR LF back
// to LF. Messages that name a file carry its path as the file system spells it
// (UTF-8); the others are program texts (Windows-1252), told apart by whether
// the bytes read as UTF-8.
QString MessageText(const std::string& programText);
