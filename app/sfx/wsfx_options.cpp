/*
 * Moves one record of options into the controls and back out. The helpers that build controls also
 * store a setter for each, so Init can refill the dialog from the archive's options, the defaults
 * or a blank record, while the edits and switches write into shown_. The two lists are kept parsed
 * in group_ and associations_; Gathered turns them back into text and adds the overwrite choice.
 * OK goes through accept, which cuts what is too long and closes only when nothing had to be cut.
 */
#include "app/sfx/wsfx_options.h"

#include "app/sfx/list_editors.h"
#include "app/sfx/wsfx_defaults.h"
#include "base/frontend.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

// Drops leading white space as it is typed.
void ValidateEdit(QLineEdit* edit) {
    const std::string text = edit->text().toStdString();
    // For a text of nothing but blanks the search gives npos, so the length is taken instead:
    // three blanks give 3, an empty text gives 0.
    const int blanks = static_cast<int>(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    if (blanks == 0)
        return;
    // The caret is read first because setText moves it to the end. With two blanks dropped, a
    // caret at 3 goes to 1. The nested textChanged finds no leading blank and returns at once.
    const int caret = edit->cursorPosition();
    edit->setText(edit->text().mid(blanks));
    edit->setCursorPosition(std::max(caret - blanks, 0));
    QApplication::beep();
}

// Cuts between characters. True when the text did not fit.
bool CutTo(size_t bytes, std::string& text) {
    if (text.size() <= bytes)
        return false;
    // The text can end below the limit: with 4 bytes allowed, two characters of three bytes each
    // leave 3.
    text.resize(FirstBytes(text, bytes).size());
    return true;
}

// Returns a message for each text that did not fit its field.
std::vector<std::string> CutToFields(WsfxOpts& options) {
    std::vector<std::string> messages;
    if (CutTo(WsfxOpts::kTextSize, options.path))
        messages.emplace_back(text::kPathCut);
    if (CutTo(WsfxOpts::kTextSize, options.caption))
        messages.emplace_back(text::kCaptionCut);
    if (CutTo(WsfxOpts::kTextSize, options.commandLine))
        messages.emplace_back(text::kRunCut);

    // The lists lose whole items: half an item would be too long again once it is closed.
    CGroup group = CGroup::Cmd2Item(options.dde);
    if (options.dde.size() > WsfxOpts::kGroupTextSize) {
        // Each round writes the group out anew and measures it. Items go from the end, and the
        // name is cleared only when no item is left to drop.
        while ((options.dde = group.Item2Cmd()).size() > WsfxOpts::kGroupTextSize)
            group.items.empty() ? group.name.clear() : group.items.pop_back();
        // The number in the message is that of the items that remain.
        messages.push_back(Fill(text::kGroupCut, group.items.size()));
    }
    CAssocList list = CAssocList::Assoc2Item(options.assocList);
    if (options.assocList.size() > WsfxOpts::kTextSize) {
        while ((options.assocList = list.Item2Assoc()).size() > WsfxOpts::kTextSize)
            list.items.pop_back();
        messages.push_back(Fill(text::kAssociationsCut, list.items.size()));
    }
    return messages;
}

}  // namespace

CWSFXOptions::CWSFXOptions(WsfxOpts* record, const KvZipFile* archive)
    : Dialog("ORBSFX® for Windows - Options", "sfx-options"), record_(record) {
    // Without an archive current_ keeps its default values, and the dialog starts from those.
    if (archive)
        current_.Read(*archive);

    QLineEdit* caption = TextField(&WsfxOpts::caption);
    QLineEdit* path = TrimmedField(&WsfxOpts::path);
    QLineEdit* run = TrimmedField(&WsfxOpts::commandLine);
    // The edit counts UTF-16 units but CutTo counts bytes, so text beyond ASCII can pass here and
    // still be cut by accept.
    caption->setMaxLength(WsfxOpts::kTextSize);
    path->setMaxLength(WsfxOpts::kTextSize);
    auto* overwrite = new RadioGroup({"&Prompt", "&Always", "&Never"}, overwrite_);
    setters_.emplace_back([overwrite](const WsfxOpts& options) {
        // PlaceOf is the way back from kOverwriteModes[overwrite_] in Gathered, so the order of
        // the three buttons has to match that table.
        overwrite->At(PlaceOf(options.overwrite))->setChecked(true);
    });
    QLayout* switches = Column({Switch("Recreate &subdirectories", &WsfxOpts::subdir),
                                Switch("Display &messages", &WsfxOpts::messages), kSpace});
    QPushButton* loadCurrent = Button("&Load Current", [this] { Init(current_); });
    loadCurrent->setEnabled(archive);
    QPushButton* ok = OkButton("O&K");
    // accept writes through record_ without testing it, so OK is disabled when there is no record.
    ok->setEnabled(record);

    // None of these buttons touches record_, which changes only in accept.
    SetContents(
        Column(
            {Group(" &Title bar name: ", Row({caption})), Group(" E&xtract To: ", Row({path})),
             Group(" &Run after extraction: ", Row({run, BrowseProgramButton("&Browse...", run)})),
             Row({Group(" Options ", switches), Group(" Overwrite ", overwrite)}), Lists(),
             Row({Button("Sa&ve as Default", [this] { SaveWsfxDefaults(Gathered()); }),
                  Button("Load De&fault", [this] { Init(LoadWsfxDefaults()); }), loadCurrent,
                  Button("Cl&ear", [this] { Init({}); })})}),
        {ok, CancelButton("&Cancel"), HelpButton()});
    SetWidth(kUsualWidth);
    // This comes last, as Init reaches the controls through setters_, which must be complete by
    // then.
    Init(current_);
}

QLineEdit* CWSFXOptions::TextField(std::string WsfxOpts::*field) {
    QLineEdit* edit = Edit(shown_.*field);
    // The setter outlives this call, so it captures the edit and the member pointer by value.
    setters_.emplace_back([=](const WsfxOpts& options) { edit->setText(ToQt(options.*field)); });
    return edit;
}

QLineEdit* CWSFXOptions::TrimmedField(std::string WsfxOpts::*field) {
    QLineEdit* edit = TextField(field);
    // The signal also comes from setText, so texts that a setter loads are trimmed like typed
    // ones.
    connect(edit, &QLineEdit::textChanged, [edit] { ValidateEdit(edit); });
    return edit;
}

QCheckBox* CWSFXOptions::Switch(const char* text, bool WsfxOpts::*field) {
    QCheckBox* box = Check(text, shown_.*field);
    setters_.emplace_back([=](const WsfxOpts& options) { box->setChecked(options.*field); });
    return box;
}

QLayout* CWSFXOptions::Lists() {
    QPushButton* editGroup = Button("E&dit...", [this] {
        EditGroup(group_);
        ShowSummaries();
    });
    QPushButton* editAssociations = Button("Ed&it...", [this] {
        EditAssociations(associations_);
        ShowSummaries();
    });
    return Column({Row({Switch("Create program &group: ", &WsfxOpts::group), Growing(groupSummary_),
                        editGroup}),
                   Row({Switch("Register extensi&on(s): ", &WsfxOpts::assoc),
                        Growing(extensionSummary_), editAssociations})});
}

void CWSFXOptions::Init(const WsfxOpts& options) {
    for (const auto& set : setters_)
        set(options);
    // The lists have no setter: their labels only show a summary, and the parsed forms are what
    // the list editors change.
    group_ = CGroup::Cmd2Item(options.dde);
    associations_ = CAssocList::Assoc2Item(options.assocList);
    ShowSummaries();
}

void CWSFXOptions::ShowSummaries() {
    groupSummary_->setText(ToQt(group_.name));
    extensionSummary_->setText(ToQt(associations_.Item2Ext()));
}

WsfxOpts CWSFXOptions::Gathered() const {
    // No control writes the overwrite mode or the two list texts into shown_, so these three are
    // filled in here from where they are really kept.
    WsfxOpts options = shown_;
    options.overwrite = kOverwriteModes[overwrite_];
    options.dde = group_.Item2Cmd();
    options.assocList = associations_.Item2Assoc();
    return options;
}

void CWSFXOptions::accept() {
    WsfxOpts options = Gathered();
    const std::vector<std::string> cuts = CutToFields(options);
    if (cuts.empty()) {
        *record_ = options;
        Dialog::accept();
        return;
    }
    // The dialog stays open with the cut texts already in view when the messages appear. Another
    // OK then takes them as they stand, or as the user has changed them.
    Init(options);
    for (const std::string& message : cuts)
        PrintMessage(message);
}

}  // namespace orbaxw
