#include "app/sfx/list_editors.h"

#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "app/framework/dialog.h"
#include "app/framework/file_dialog.h"
#include "app/framework/line_list.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// The record's texts have no way to hold a bar or a quote.
QLineEdit* ItemEdit(std::string& value, const char* allowed = "[^|\"]*") {
    QLineEdit* edit = Edit(value);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), edit));
    return edit;
}

// It changes its value only when it ends with OK.
template <typename Value>
class ValueDialog : public Dialog {
protected:
    ValueDialog(const char* title, Value& value) : Dialog(title, "sfx-lists"), value_(value) {
        connect(this, &QDialog::accepted, [this, &value] { value = value_; });
    }

    // OK waits for a text in each of the required edits.
    void SetFields(LayoutItem fields, const std::vector<QLineEdit*>& required = {}) {
        QPushButton* ok = OkButton("O&K");
        const auto enableOk = [=] {
            ok->setDisabled(std::ranges::any_of(required, &QString::isEmpty, &QLineEdit::text));
        };
        enableOk();
        for (QLineEdit* edit : required)
            connect(edit, &QLineEdit::textChanged, enableOk);
        SetContents(fields, {ok, CancelButton("&Cancel"), HelpButton()});
        SetWidth(kUsualWidth);
    }

    Value value_;
};

class GroupItemDialog : public ValueDialog<CGroupItem> {
public:
    explicit GroupItemDialog(CGroupItem& item) : ValueDialog("Group Item", item) {
        QLineEdit* command = ItemEdit(value_.commandLine);
        QLineEdit* icon = ItemEdit(value_.iconPath);
        auto* index = new QSpinBox;
        index->setMaximum(INT16_MAX);
        index->setValue(value_.iconIndex);
        connect(index, &QSpinBox::valueChanged, [this](int chosen) { value_.iconIndex = chosen; });
        SetFields(Column({Group(" C&aption: ", Row({ItemEdit(value_.caption)})),
                          Group(" Command &line: ",
                                Row({command, BrowseProgramButton("&Browse...", command)})),
                          Group(" &Icon: ",
                                Row({icon, index, BrowseProgramButton("B&rowse...", icon)}))}),
                  {command});
    }

    static std::string Line(const CGroupItem& item) {
        return item.caption.empty() ? item.commandLine : item.caption;
    }
};

class AssociationDialog : public ValueDialog<CAssocItem> {
public:
    explicit AssociationDialog(CAssocItem& item) : ValueDialog("Association", item) {
        QLineEdit* program = ItemEdit(value_.program);
        QLineEdit* extension = ItemEdit(value_.extension, "[^|\"./; ]*");
        SetFields(
            Form({{"&Program name:", Row({program, BrowseProgramButton("&Browse...", program)})},
                  {"&Extension:", extension}}),
            {program, extension});
    }

    static std::string Line(const CAssocItem& item) {
        return Concat({".", item.extension, "   ", item.program});
    }
};

// A list of items with Add, Edit and Delete.
template <typename ItemDialog, typename Item>
QGroupBox* ItemList(const char* title, std::vector<Item>& items) {
    auto* list = new LineList;
    const auto show = [list, &items] {
        std::vector<std::string> lines(items.size());
        std::ranges::transform(items, lines.begin(), ItemDialog::Line);
        list->SetLines(std::move(lines));
    };
    QPushButton* add = Button("&Add...", [show, &items] {
        if (Item item; ItemDialog(item).DoModal())
            items.push_back(item);
        show();
    });
    QPushButton* edit = Button("&Edit...", [show, list, &items] {
        ItemDialog(items[list->SelectedRows().front()]).DoModal();
        show();
    });
    QPushButton* remove = Button("&Delete", [show, list, &items] {
        items.erase(items.begin() + list->SelectedRows().front());
        show();
    });
    show();
    list->OnSelectionChange([=, &items] {
        add->setEnabled(items.size() < kMostSfxItems);
        edit->setDisabled(list->SelectedRows().empty());
        remove->setDisabled(list->SelectedRows().empty());
    });
    return Group(title, Row({list, Column({add, edit, remove, kSpace})}));
}

class GroupDialog : public ValueDialog<CGroup> {
public:
    explicit GroupDialog(CGroup& group) : ValueDialog("Create Program Group", group) {
        QLineEdit* name = ItemEdit(value_.name);
        SetFields(Column({Group(" Group &Name:", Row({name})),
                          Growing(ItemList<GroupItemDialog>(" Group &Items:", value_.items))}),
                  {name});
    }
};

class AssociationsDialog : public ValueDialog<CAssocList> {
public:
    explicit AssociationsDialog(CAssocList& list) : ValueDialog("Register Extension(s)", list) {
        SetFields(ItemList<AssociationDialog>(" &Extensions:", value_.items));
    }
};

}  // namespace

void EditGroup(CGroup& group) {
    GroupDialog(group).DoModal();
}

void EditAssociations(CAssocList& list) {
    AssociationsDialog(list).DoModal();
}

QPushButton* BrowseProgramButton(const char* text, QLineEdit* edit) {
    return Button(text, [edit] {
        if (const auto program = ChooseProgram(edit->text().toStdString()))
            edit->setText(ToQt(*program));
    });
}

}  // namespace orbaxw
