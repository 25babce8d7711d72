// The menus and the keys of the main window.
#pragma once

#include <QKeyCombination>
#include <span>

#include "app/framework/commands.h"

namespace orbaxw::menus {

using enum CommandId;

// The menu bar has one form while no archive is open, and another for archive windows.
enum class When { Always, NoArchive, Archive };

// A row of a menu. In the text, "&" marks the letter that picks the row, and what follows a tab is
// shown as its shortcut.
struct Item {
    const char* text = nullptr;  // none: a separator
    // None does not mark a separator by itself: "Cancel" in kContext has a text and no command.
    CommandId command = None;
    When when = When::Always;
};

// A menu of the bar. It only views its items, so they must be arrays that live as long as the
// program, as those below do.
struct Popup {
    const char* title;
    std::span<const Item> items;
    // Applies to the menu as a whole, so the rows of an archive-only menu can keep Always.
    When when = When::Always;
};

constexpr Item kSeparator;

// The shortcuts in these texts are only words; the keys are bound in kAccelerators, and the two
// must change together. While no archive is open, the four separators after the wizard have no row
// of this table between them.
inline constexpr Item kFile[] = {
    {"&New...\tCtrl+N", New},
    {"&Open...\tCtrl+O", Open},
    {"&Close", Close, When::Archive},
    kSeparator,
    {"&Wizard", Wizard},
    kSeparator,
    {"Con&vert...", Convert, When::Archive},
    {"&UUEncode .ZIP file", UuEncode, When::Archive},
    {"&Associate to .ZIP", Associate, When::Archive},
    kSeparator,
    {"Co&py .ZIP file...", CopyArchive, When::Archive},
    {"&Move .ZIP file...", MoveArchive, When::Archive},
    {"&Rename .ZIP file...", RenameArchive, When::Archive},
    {"Delete .ZIP file", DeleteArchive, When::Archive},
    kSeparator,
    // The recent files go here.
    kSeparator,
    {"E&xit", Exit},
};

// "Add files" stands twice with opposite conditions, so each form of the menu bar shows it once,
// with a command of its own.
inline constexpr Item kCompress[] = {
    {"&Add files...", NozipAdd, When::NoArchive},
    {"&Add files...", AddFiles, When::Archive},
    {"&Delete files...", DeleteFiles},
    {"&Statistics", Statistics},
    {"View &Comment", ViewComment},
    kSeparator,
    {"&Copy To...", CopyTo},
    {"&Move To...", MoveTo},
    kSeparator,
    {"&Preferences...", ZipPreferences},
};

// "Extract files" is doubled in the same way as "Add files" in kCompress.
inline constexpr Item kExtract[] = {
    {"&Open", OpenEntry},
    {"&Extract files...", NozipExtract, When::NoArchive},
    {"&Extract files...", ExtractFiles, When::Archive},
    {"&Test files...", TestFiles},
    kSeparator,
    {"ORB&SFX Options...", SfxOptions},
    kSeparator,
    {"&Preferences...", UnzipPreferences},
};

inline constexpr Item kSelect[] = {
    {"Select &All", SelectAll},
    {"&Clear all", ClearAll},
    kSeparator,
    {"By &Filename...", SelectByName},
    {"By File &Size...", SelectBySize},
    {"By File &Date...", SelectByDate},
};

// The rows above the separator choose the key, and those below it the direction. "Date" is picked
// by its t, as the d belongs to "Descending".
inline constexpr Item kSort[] = {
    {"&Filename", SortByName},
    {"&Extension", SortByExtension},
    {"&Size", SortBySize},
    {"Da&te", SortByDate},
    {"Compression &Ratio", SortByRatio},
    {"&CRC 32", SortByCrc},
    {"&Unsorted", Unsorted},
    kSeparator,
    {"&Ascending", Ascending},
    {"&Descending", Descending},
};

inline constexpr Item kView[] = {
    {"&Gridlines", Gridlines}, {"Zoom &In", ZoomIn}, {"Zoom &Out", ZoomOut},
    {"&Font...", Font},        kSeparator,           {"&Preferences...", ViewPreferences},
};

// The open windows follow.
inline constexpr Item kWindow[] = {{"&Cascade", Cascade}, {"&Tile", Tile}, kSeparator};

inline constexpr Item kHelp[] = {
    {"&Index", HelpIndex}, {"&Using Help", UsingHelp}, kSeparator,
    {"&License", License}, {"&About ORBAX...", About}, {"&Go online", GoOnline},
};

// The order here is the order on the bar. While no archive is open, File, Compress, Extract and
// Help remain. The marked letters must differ within the bar, hence the o in "Sort".
inline constexpr Popup kMenuBar[] = {
    {"&File", kFile},
    {"&Compress", kCompress},
    {"&Extract", kExtract},
    {"&Select", kSelect, When::Archive},
    {"S&ort", kSort, When::Archive},
    {"&View", kView, When::Archive},
    {"&Window", kWindow, When::Archive},
    {"&Help", kHelp},
};

// It leaves out what the menu bar would grey.
inline constexpr Item kContext[] = {
    {"&Open", OpenEntry}, {"&Extract...", ExtractFiles}, {"&Test...", TestFiles},
    kSeparator,           {"&Add...", AddFiles},         {"&Delete", DeleteFiles},
    kSeparator,           {"&Copy To...", CopyTo},       {"&Move To...", MoveTo},
    kSeparator,           {"Con&vert...", Convert},      kSeparator,
    {"Cancel"},
};

struct Accelerator {
    QKeyCombination keys;
    CommandId command;
};

// The two F1 keys have commands that no menu offers, so this table is the one place here that
// reaches them.
inline constexpr Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, New},
    {Qt::CTRL | Qt::Key_O, Open},
    {Qt::Key_F1, Help},
    {Qt::SHIFT | Qt::Key_F1, ContextHelp},
};

}  // namespace orbaxw::menus
