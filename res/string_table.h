// The application's messages. Fill puts values in the place of %1, %2... The captions of a
// dialog's controls stand with that dialog.
#pragma once

namespace orbaxw::text {

// The program.
constexpr char kAppTitle[] = "ORBAX® for Windows";
// Unlike kAppTitle, this one also names the state of the release.
constexpr char kMainTitle[] = "ORBAX® for Windows - BETA Version";
constexpr char kHelpTitle[] = "ORBAX® for Windows Help";
// Names a key that kAccelerators in res/menus.h binds to Help, so the two must change together.
constexpr char kIdlePrompt[] = "For Help, press F1";
// The numbers tie each value to its place: with 3 and 1200 it reads "3 files, 1200 bytes".
constexpr char kFilesAndBytes[] = "%1 files, %2 bytes";
constexpr char kInsufficientMemory[] = "Insufficient memory to perform operation.";
// The compiler joins the pieces of a literal with nothing between them, so the blank that ends a
// piece has to stay.
constexpr char kInternalError[] =
    "An internal error has occured. Please contact Velmora Inc., with the following "
    "information..%1  line %2";
// Starts with the program's name, as messages on a terminal do, since no window can show it.
constexpr char kNoDisplay[] =
    "orbaxw: there is no display to show the program on (DISPLAY is not set)";
// The line breaks are set by hand, so a change of wording means breaking the lines anew. A break
// takes the place of a blank between two words.
constexpr char kNozipAdd[] =
    "In order to compress files, you must create a new\n.ZIP file or open an existing .ZIP "
    "file.\n\nClick on OK to start the ORBAX for Windows Wizards,\nwhich will guide you through "
    "the steps necessary to\ncompress files into a .ZIP file.";
constexpr char kNozipExtract[] =
    "In order to extract files, you must open an existing\n.ZIP file.\n\nClick on OK to start the "
    "ORBAX for Windows Wizards,\nwhich will guide you through the steps necessary to\nextract "
    "files from a .ZIP file.";

// Filters of file dialogs.
constexpr char kOpenFilter[] =
    "Zip File (*.ZIP)|*.ZIP|ORBSFX File (*.EXE)|*.EXE|Zip & ORBSFX "
    "(*.ZIP;*.EXE)|*.ZIP;*.EXE|Encoded files (*.UUE; *.XXE; *.MIM; *.MME; *HQX) |*.UUE; *.XXE; "
    "*.MIM; *.MME; *.HQX|Tar & Gzip (*.TAR;*.TGZ; *.GZ)|*.TAR;*.TGZ; *GZ|All Files (*.*)|*.*||";
// A filter is a run of captions and patterns in turn, parted by bars and closed by two. Here both
// pairs have the same pattern, so the choice changes only the caption.
constexpr char kProgramFilter[] = "Programs|*.*|All Files|*.*||";
// The blanks around the bar are part of the string, and no closing bars follow, so it is not in
// the form of the filters above.
constexpr char kDefaultAddSpec[] = "All Files (*.*) | *.*";
// Saving offers archives alone, while kWizardOpenFilter also lets the user look at all files.
constexpr char kWizardSaveFilter[] = ".ZIP Files (.ZIP)|*.ZIP||";
constexpr char kWizardOpenFilter[] = ".ZIP Files (*.ZIP)|*.ZIP|All Files (*.*)|*.*||";

// Archives and their files.
constexpr char kUnableToOpen[] = "Unable to open file %1";
constexpr char kSpannedRefused[] = "Spanned .ZIP files cannot be modified.";
// "file(s)" serves one file as well as many, so no separate singular is needed.
constexpr char kDeleteQuestion[] = "Delete %1 file(s) ?";
constexpr char kFileExists[] = "File already exists, overwrite?";
constexpr char kCopied[] = "File was successfully copied";
constexpr char kNotCopied[] = "File was not successfully copied!";
constexpr char kEncoded[] = "File %1 was successfully encoded.";
constexpr char kDirectoryNotCreated[] = "Directory could not be created.";

// Adding.
constexpr char kExcludePrefix[] = "Exclude=";
constexpr char kRemoveAll[] = "Remove all items ?";
constexpr char kListFileNotOpened[] = "List file could not be opened!";
constexpr char kTempDriveIsTarget[] = "Temp drive cannot be set to the same drive as your ZIP file";
// Differs from kNoItems in that the list is not empty: it holds exclusions, but nothing for them
// to be taken from.
constexpr char kOnlyExclusions[] = "No files specified to compress, only excluded files listed";
constexpr char kNoItems[] = "No items selected to ZIP";
constexpr char kNoPattern[] = "No filename/filepattern specified";
constexpr char kNoPassword[] = "No password specified";
constexpr char kNotProtected[] = "The Zip file will not be password protected";
// Quotes the name of an option, so it must be changed whenever the option's caption is.
constexpr char kRelativePath[] =
    "The \"Relative Path\" option in Zip Preferences is currently selected.  Please select a "
    "default directory for your relative path.";

// Progress.
constexpr char kCompressed[] = "Compressed";
// The blank at the end parts it from text that is put after it; kStoredVolume has one too, but
// kCompressed has none.
constexpr char kStored[] = "Stored ";
constexpr char kStoredVolume[] = "Stored volume ";
constexpr char kMovingFiles[] = "Moving files";
constexpr char kMoveProgress[] = "Move Progress";
constexpr char kCommentModified[] = ".ZIP Comment has been modified";
constexpr char kTesting[] = "Testing";
constexpr char kExtracting[] = "Extracting";
// With 3 and 12 it reads "3 of 12".
constexpr char kCounter[] = "%1 of %2";
// Takes the same four values in the same order as kEntryError, so a caller can swap one for the
// other. With A, B, 7 and C it reads "A: B - Warning(7): C".
constexpr char kEntryWarning[] = "%1: %2 - Warning(%3): %4";
constexpr char kEntryError[] = "%1: %2 - Error(%3): %4";
// Has no place for a value: the name goes after the final blank, as with kSkippingNewer.
constexpr char kSkippingExisting[] = "Skipping Existing File: ";
constexpr char kSkippingNewer[] = "Skipping Newer File: ";
// Opens with a blank because it is put after other text.
constexpr char kAuthenticMark[] = " -AV";
constexpr char kUserStopped[] = "User Stopped Process";
// Ends in a full stop, while kDoneButton, the caption of a button, does not.
constexpr char kDone[] = "Done.";
constexpr char kDoneButton[] = "Done";

// Questions of a run.
constexpr char kOverwriteQuestion[] = "%1 already exists. Overwrite? ";
// The second value describes the file that is already there and the third the one that would
// replace it. Were they exchanged, the user would decide on the wrong file.
constexpr char kReplaceQuestion[] =
    "File '%1' already exists.\n\nWould you like to replace the existing file\n\n%2\n\nwith this "
    "one?\n\n%3";
// Has the form of the descriptions that kReplaceQuestion takes as its second and third values. It
// must be filled first, since its own numbers start at %1 again.
constexpr char kEntryVersion[] = "size %1 bytes modified on %2";
constexpr char kInsertLastDisk[] = "Insert the last disk of the .ZIP file";
constexpr char kInsertDisk[] = "Insert Disk #%1";

// Selecting.
constexpr char kInvalidSize[] = "Invalid value specified for the filesize";
constexpr char kInvalidRange[] = "Invalid range specified";
constexpr char kInvalidDate[] = "Invalid Date";
// Gives the order of the parts, month first. The three messages below state the bounds of each
// part in words, so a check that accepts other values needs new texts.
constexpr char kInvalidDateFormat[] = "Invalid value specified for the filedate. Format: MM/DD/YY";
constexpr char kInvalidMonth[] = "Invalid value specified for the month (1-12)";
constexpr char kInvalidDay[] = "Invalid value specified for the day (1-31)";
// Two digits only, so the text leaves open which century is meant.
constexpr char kInvalidYear[] = "Invalid value specified for the year (00-99)";
constexpr char kNoFilespec[] = "No filespec specified";

// Viewing entries and starting programs.
constexpr char kNoExtension[] = "No File Association For This File";
constexpr char kNestedZip[] = "Unable to view nested ZIP files";
constexpr char kWrongPassword[] = "Password is incorrect";
// The count is written out in the text, so it has to agree with the number of names that are
// tried.
constexpr char kNoFreeName[] = "All 1,000 names for temporary copies are taken in %1";
constexpr char kCannotCreateCopy[] = "Unable to create the temporary copy %1";
constexpr char kErrorExecuting[] = "Error executing -> %1";
// This and the four that follow give the reason why a program did not start. They take no values,
// unlike kErrorExecuting, which names what was to be run.
constexpr char kStartOutOfMemory[] = "There was insufficient memory to start the application.";
constexpr char kStartFileNotFound[] = "File was not found.";
constexpr char kStartPathNotFound[] = "Path was not found.";
constexpr char kStartUnknownType[] = "Type of executable file was unknown.";
constexpr char kStartNoAssociation[] = "There is no association for the specified file type";

// Wizards.
constexpr char kSelectZipFile[] = "Please select a .ZIP file.";
// Asks for another name rather than offering to overwrite, so an existing archive is not replaced
// from here.
constexpr char kZipFileExists[] = ".ZIP file already exists, please enter a new .ZIP file name.";

// Self-extractor options.
constexpr char kGroupCut[] =
    "Create group information is too long and will be truncated. Only first %1 group items will be "
    "retained.";
// The limit comes in as a value, so the text stays right if the limit changes.
constexpr char kAssociationsCut[] =
    "Register extension information is too long and will be truncated. Only first %1 associations "
    "will be retained.";
// This message and the two below say that text is cut but not how much is kept, so they need no
// value.
constexpr char kPathCut[] = "Extraction path  information is too long and will be truncated. ";
constexpr char kCaptionCut[] = "Caption information is too long and will be truncated. ";
constexpr char kRunCut[] = "Run after extraction information is too long and will be truncated.";

}  // namespace orbaxw::text
