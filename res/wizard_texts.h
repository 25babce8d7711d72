// What the pages of the wizards say.
#pragma once

namespace orbaxw::text {

constexpr char kWizStart[] =
    "\n\nThe ORBAX for Windows Wizard will guide you through the steps necessary to compress files "
    "into a .ZIP file or extract files stored in a .ZIP file.\n\n\n\nSelect one of the following "
    "options and click the Start button:";
constexpr char kExtWizName[] =
    "Specify the .ZIP file you wish to open.  ORBAX will extract all the files contained in this "
    ".ZIP file.";
constexpr char kExtWizNext[] =
    "                                  Click Next to continue.  Click Cancel to exit this wizard.";
constexpr char kExtWizRecurse[] =
    "The .ZIP file you selected in the previous step may have directory path information stored "
    "with the archived files.  A path is a directory or folder in which an archived file may have "
    "originally been located.  For example, if a file called new.wri is located under a directory "
    "called resume, and the resume directory is located under a directory called doc, the "
    "directory path would be \\doc\\resume\\new.wri.  If the files archived in the .ZIP file were "
    "stored with this directory path information, you have the option of extracting the path "
    "information with the files.  If you wish to extract the directory path information with the "
    "files contained in the .ZIP file, click the check box below.";
constexpr char kExtWizPass[] =
    "The .ZIP file you selected in the previous step may be protected with a password.  If the "
    ".ZIP file is not password encrypted, simply leave the field below blank.  If the files "
    "contained in the .ZIP file have been password encrypted, you must specify the passwordin the "
    "field below or you will not be able to extract the protected files.  If you do not know the "
    "password, contact the individual that created the .ZIP file.";
constexpr char kExtWizContinue[] =
    "Click Next to continue.  If you wish to return to the previous wizard screen click Back.  "
    "Click Cancel to exit this wizard.";
constexpr char kExtWizDir[] =
    "Select the directory into which you wish to extract the files contained in the .ZIP file.  "
    "Type the drive letter and directory path(if necessary) in the field below.  If you are unsure "
    "of the drive letter or path use the Browse button to assist you.  If you do not specify a "
    "directory, the files will be extracted into the same directory where the original .ZIP file "
    "resides.";
constexpr char kExtWizFinish[] =
    "\n\nThe files contained in the .ZIP file you selected will be extracted into the directory "
    "you specified.  If you wish to change information you previously specified, click the Back "
    "button.  If you are certain that you have entered all the information correctly, click the "
    "Finish button.  The Extract dialog box appears which displays the progress of the files being "
    "extracted.  Click the Done button on the Extract dialog box to complete the extraction "
    "process.  Click Cancel to exit this wizard.";
constexpr char kCompWizOpt[] =
    "You have the option of password protecting the files you will be storing in this .ZIP file.  "
    "If you choose to use password encryption, be aware that individuals who subsequently wish to "
    "extract files from this .ZIP file must specify a password.  For this reason it is important "
    "that you do not lose the password.  To password encrypt the .ZIP file click the check box "
    "below, ORBAX prompt you to enter a password just prior to file creation.  Passwords are case "
    "sensitive.";
constexpr char kCompWizName[] =
    "Specify the name of the .ZIP file you wish to create.  ORBAX will compress the files you "
    "select into this .ZIP file";
constexpr char kCompWizFinish[] =
    "The files you selected will be compressed into the specified .ZIP file.  If you wish to "
    "change information you previously specified, click the Back button.  If you are certain that "
    "you have entered all the information correctly, click the Finish button.  If you checked the "
    "Password encrypt .ZIP file check box, the Password dialog will appear and prompt you to enter "
    "a password.  The Add Status dialog box will then appear displaying the progress of the files "
    "being compressed.  Click the Done button on the Add Status dialog box to complete the "
    "compression process.  Click Cancel to exit this wizard.";
constexpr char kCompWizAdd[] =
    "Select the file(s) and/or directories you wish to compress into the .ZIP file.  To add "
    "individual files, select the file(s) from the Windows file list and click on the Add Files "
    "button.  To add all files in a directory, select the directory and click on the Add Directory "
    "button.  The files and/or directories you select appear in the Files & Directories to Zip "
    "box.  Click the Remove or Remove All buttons to remove files and/or directories from the "
    "Files & Directories To Zip box.";

}  // namespace orbaxw::text
