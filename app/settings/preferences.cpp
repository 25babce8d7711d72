#include "app/settings/preferences.h"

#include "app/framework/file_dialog.h"
#include "base/drives.h"
#include "base/sys_file.h"

namespace orbaxw {
namespace {

QPushButton* SaveButton(QDialog* dialog, void (*save)()) {
    return Button("Sa&ve as default", [dialog, save] {
        dialog->accept();
        save();
    });
}

QBoxLayout* WithBrowse(QLineEdit* edit, const char* button) {
    return Row({edit, BrowseDirectoryButton(button, edit)});
}

void CopyDirectories(const Zipsetup& from, Zipsetup& to) {
    to.AddLocation = from.AddLocation;
    to.AddSpecified = from.AddSpecified;
    to.OpenLocation = from.OpenLocation;
    to.OpenSpecified = from.OpenSpecified;
    to.TempDir = from.TempDir;
}

}  // namespace

Zip_Preferences::Zip_Preferences(bool askTempDirectory)
    : Dialog("Compress Preferences", "compress-preferences") {
    QCheckBox* dosName = Check("Use MS-&DOS name", setup_.UseDosName);
    dosName->setEnabled(sysGetLfnSupport());
    auto* speed =
        new RadioGroup({"Supe&r fast", "&Fast", "&Normal", "E&xtra", "&Store"}, setup_.Compression);
    auto* date = new RadioGroup(
        {"&Today's date", "Ne&west date", "&Oldest date", "Ret&ain ZIP date"}, setup_.ZipDate);
    auto* path =
        new RadioGroup({"No path &information", "Relative &path", "F&ull path"}, setup_.Path);
    QLayout* attributes =
        Column({Check("&Retain attributes", setup_.Mask), Check("Read Onl&y", setup_.ReadOnly),
                Check("&Hidden", setup_.Hidden), Check("Syst&em", setup_.System)});
    QLayout* others =
        Column({Row({Check("Store Volume &Label from", setup_.VolumeLabel), DriveList(), kSpace}),
                Check("Include Su&bdirectories (Recurse)", setup_.Recurse),
                Check("Limit to 16,384 files", setup_.Use204FileLimit), kSpace});

    SetContents(
        Column({Row({Group("Compression", speed), Group(".Zip File Date", Column({date, kSpace})),
                     Group("Path Information", Column({path, kSpace, dosName}))}),
                Row({Group("Attributes", attributes), ArchiveBitGroup(),
                     Group("Miscellaneous", others)})}),
        {OkButton(), CancelButton(), SaveButton(this, SaveZipSetup),
         Button("&Directories", [this] { OnDirectories(false); }), HelpButton("Help")});
    if (askTempDirectory)
        QTimer::singleShot(0, this, [this] { OnDirectories(true); });
}

QGroupBox* Zip_Preferences::ArchiveBitGroup() {
    QCheckBox* archive = Check("&ZIP if archive bit set", setup_.Archive);
    QCheckBox* clear = Check("&Clear archive bit ", setup_.ClearArchiveBit);
    clear->setEnabled(setup_.Archive);
    connect(archive, &QCheckBox::toggled, clear, &QWidget::setEnabled);
    return Group("Archive Bit", Column({archive, clear, kSpace}));
}

QComboBox* Zip_Preferences::DriveList() {
    auto* list = new QComboBox;
    for (const Drive& drive : sysGetDrives())
        list->addItem(QString("[-%1-]").arg(QChar(drive.letter).toLower()));
    list->setCurrentIndex(
        list->findText(QString("[-%1-]").arg(QChar(setup_.VolDrive)), Qt::MatchFixedString));
    const auto takeLetter = [this](const QString& entry) {
        constexpr int kLetterAt = 2;
        if (!entry.isEmpty())
            setup_.VolDrive = entry[kLetterAt].toLatin1();
    };
    takeLetter(list->currentText());
    connect(list, &QComboBox::currentTextChanged, takeLetter);
    return list;
}

void Zip_Preferences::OnDirectories(bool focusTemp) {
    Zip_Dirs(focusTemp).DoModal();
    CopyDirectories(ZipSetup, setup_);
}

void Zip_Preferences::accept() {
    ZipSetup = setup_;
    Dialog::accept();
}

Zip_Dirs::Zip_Dirs(bool focusTemp) : Dialog("Directories", "directories") {
    auto* add = new RadioGroup({"&System default directory", "&Active ZIP directory",
                                "&Last Add files directory", "S&pecified directory"},
                               setup_.AddLocation);
    auto* open = new RadioGroup({"S&ystem default directory", "Acti&ve ZIP directory",
                                 "Las&t Open files directory", "Sp&ecified directory"},
                                setup_.OpenLocation);
    QLineEdit* temp = Edit(setup_.TempDir);
    SetContents(Column({Group("Add files default directory",
                              Column({add, WithBrowse(Edit(setup_.AddSpecified), "&Browse")})),
                        Group("Open ZIP default directory",
                              Column({open, WithBrowse(Edit(setup_.OpenSpecified), "B&rowse")})),
                        Group("Temporary .Zip file directory", WithBrowse(temp, "Bro&wse"))}),
                {OkButton(), CancelButton()});
    if (focusTemp)
        temp->setFocus();
}

void Zip_Dirs::accept() {
    CopyDirectories(setup_, ZipSetup);
    Dialog::accept();
}

Unzip_Preferences::Unzip_Preferences(bool foreignArchive)
    : Dialog("Extract Preferences", "extract-preferences") {
    auto* conflicts = new RadioGroup({"&Overwrite ", "&Update", "Update and &new", "&Prompt user"},
                                     setup_.NameConflicts);
    QGroupBox* attributes =
        Group("Restore attributes",
              Column({Check("&Read Only", setup_.ReadOnly), Check("&Hidden", setup_.Hidden),
                      Check("S&ystem", setup_.System), kSpace}));
    QCheckBox* label = Check("Restore volu&me label", setup_.VolumeCreation);
    attributes->setDisabled(foreignArchive);
    label->setDisabled(foreignArchive);
    QLayout* options =
        Column({Check("&Create directory", setup_.DirectoryCreation), label, kSpace});
    SetContents(
        Column({Row({Group("Extract options", conflicts), attributes, Group("Options", options)}),
                Group("Temporary extract directory",
                      WithBrowse(Edit(setup_.ViewTempDir), "&Browse"))}),
        {OkButton(), CancelButton(), SaveButton(this, SaveUnzipSetup), HelpButton("Help")});
}

void Unzip_Preferences::accept() {
    UnzipSetup = setup_;
    Dialog::accept();
}

View_Preferences::View_Preferences(const std::optional<ColumnWidths>& widths)
    : Dialog("View Preferences", "view-preferences"),
      widths_(widths),
      order_(new RadioGroup({"&Ascending", "&Descending"}, descending_)) {
    QLayout* columns = Column(
        {Check("File &Size", setup_.FileSize), Check("F&ile date/time", setup_.FileDate),
         Check("Attri&butes", setup_.Attributes), Check("Com&pressed size", setup_.CompressedSize),
         Check("Compr&ession ratio", setup_.Ratio), Check("CRC &32", setup_.CRC32),
         Check("C&omment", setup_.Comment), Check("&Method", setup_.Method)});
    auto* key = new RadioGroup({"&Filename", "&Extension", "File si&ze", "File date/&time",
                                "&Compress Ratio", "CRC 3&2", "&Unsorted"},
                               setup_.InitialSort);
    QLayout* view =
        Column({Check("&Grid lines", setup_.GridLines), Check("&Row numbers", setup_.RowNumbers)});
    QLayout* others = Column({Check("Save Column widths", setup_.SaveColumnWidths)});
    SetContents(
        Row({Group("Display", columns), Group("Sort By", key),
             Column({Group("Sort Order", order_), Group("View", view), Group("Misc.", others)})}),
        {OkButton(), SaveButton(this, SaveViewSetup), CancelButton()});

    ShowDirection();
    key->OnChange([this] { ShowDirection(); });
    order_->OnChange([this] {
        if (Direction* direction = setup_.DirectionOf(setup_.InitialSort))
            *direction = descending_ ? Direction::Descending : Direction::Ascending;
    });
}

void View_Preferences::ShowDirection() {
    const Direction* direction = setup_.DirectionOf(setup_.InitialSort);
    order_->At(direction && *direction == Direction::Descending)->setChecked(true);
    for (const bool descending : {false, true})
        order_->At(descending)->setEnabled(direction);
}

void View_Preferences::accept() {
    if (setup_.SaveColumnWidths && widths_)
        setup_.Widths = *widths_;
    ViewSetup = setup_;
    Dialog::accept();
}

}  // namespace orbaxw
