// The plug-ins page of the options dialog: the import plug-ins found and
// the folder each keeps as its parameter.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include "CodePage.h"
#include "ExportBuffer.h"
#include "FileName.h"
#include "LangMgr.h"
#include "PathLimits.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <cstdint>
#include <cstring>

using formcfg::place;

namespace {

// Number of the data folder parameter. SelectedParameterNumber returns 0 when another entry, or
// none, is current.
constexpr int dataFolderParameter = 1;

namespace Text {
constexpr int DataFolder = 64301;
} // namespace Text

using Buffer = std::array<char, exportbuffer::callerBufferSize>;
using NameBuffer = std::array<char, platform::nameBufferSize>;

// Opens the address with the user's browser or mail program on a double
// click of the control, when the address is not empty.
class DoubleClickLink : public QObject {
public:
    // The filter is parented to the control, so it is deleted with the control.
    DoubleClickLink(QWidget* control, std::function<QString()> address)
        : QObject(control), address_(std::move(address)) {
        control->installEventFilter(this);
    }

protected:
    // Returning false passes every event on, so the control still gets the double click.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The address is asked for on each double click, so it follows the plug-in shown at
            // that moment.
            const QString address = address_();
            if (!address.isEmpty())
                QDesktopServices::openUrl(QUrl(address));
        }
        return false;
    }

private:
    std::function<QString()> address_;
};

} // namespace

void TFormCfgDlg::CreatePluginPage() {
    PanelPlugin = MakePanel("PanelPlugin");
    ComboBoxPluginName = place<QComboBox>(PanelPlugin, "ComboBoxPluginName", {4, 8, 233, 21});
    ButtonPluginMore = place<QPushButton>(PanelPlugin, "ButtonPluginMore", {241, 8, 20, 21});
    ButtonPluginMore->setText(QStringLiteral(">>"));
    PaintBoxIconPlugin = place<QLabel>(PanelPlugin, "PaintBoxIconPlugin", {4, 32, 32, 32});
    PaintBoxIconPlugin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPluginCopyright = place<QLabel>(PanelPlugin, "LabelPluginCopyright", {40, 40, 221, 13});
    ComboBoxPluginData = place<QComboBox>(PanelPlugin, "ComboBoxPluginData", {4, 76, 257, 21});
    EditPluginData = place<QLineEdit>(PanelPlugin, "EditPluginData", {4, 104, 257, 21});
    ButtonPluginFolder = place<QPushButton>(PanelPlugin, "ButtonPluginFolder", {125, 132, 20, 21});
    ButtonPluginFolder->setText(QStringLiteral("..."));
    // activated fires only on the user's choice, not on the setCurrentIndex calls made while
    // filling the lists.
    connect(ComboBoxPluginName, &QComboBox::activated, this,
            &TFormCfgDlg::ComboBoxPluginNameChange);
    connect(ComboBoxPluginData, &QComboBox::activated, this,
            &TFormCfgDlg::ComboBoxPluginDataChange);
    connect(ButtonPluginFolder, &QPushButton::clicked, this,
            [this] { BrowseInto(EditPluginData); });
    connect(ButtonPluginMore, &QPushButton::clicked, this, &TFormCfgDlg::ButtonPluginMoreClick);
    // The icon opens the plug-in's web page and the credit label opens a mail to its e-mail
    // address. Both give an empty address when no plug-in matches, and then nothing opens.
    new DoubleClickLink(PaintBoxIconPlugin, [this] {
        const int shown = SelectedPluginIndex();
        return shown < 0 ? QString() : plugins_[std::size_t(shown)].webPage;
    });
    new DoubleClickLink(LabelPluginCopyright, [this] {
        const int shown = SelectedPluginIndex();
        return shown < 0 || plugins_[std::size_t(shown)].eMail.isEmpty()
                   ? QString()
                   : QStringLiteral("mailto:%1").arg(plugins_[std::size_t(shown)].eMail);
    });
}

void TFormCfgDlg::FillPluginNames() {
    // With no plug-ins the name box stays empty and no library is loaded.
    if (plugins_.empty())
        return;
    QStringList names;
    for (const TCfgPlugin& plugin : plugins_)
        names << plugin.name;
    // The names are sorted without regard to case, so their order differs from plugins_;
    // SelectedPluginIndex therefore looks a plug-in up by name.
    names.sort(Qt::CaseInsensitive);
    ComboBoxPluginName->addItems(names);
    ComboBoxPluginName->setCurrentIndex(0);
    SelectPlugin();
}

int TFormCfgDlg::SelectedPluginIndex() const {
    if (ComboBoxPluginName->count() == 0)
        return -1;
    const QString name = ComboBoxPluginName->currentText();
    // Returns the first plug-in whose name matches exactly.
    for (std::size_t i = 0; i < plugins_.size(); ++i)
        if (plugins_[i].name == name)
            return int(i);
    return -1;
}

void TFormCfgDlg::SelectPlugin() {
    const int shown = SelectedPluginIndex();
    if (shown < 0)
        return;
    const TCfgPlugin& plugin = plugins_[std::size_t(shown)];
    LabelPluginCopyright->setText(plugin.credit);
    PaintBoxIconPlugin->setToolTip(plugin.webPage);
    PaintBoxIconPlugin->setCursor(plugin.webPage.isEmpty() ? Qt::ArrowCursor
                                                           : Qt::PointingHandCursor);
    LabelPluginCopyright->setToolTip(plugin.eMail);
    LabelPluginCopyright->setCursor(plugin.eMail.isEmpty() ? Qt::ArrowCursor
                                                           : Qt::PointingHandCursor);
    // The previous plug-in's library is unloaded before the chosen one is loaded.
    // LoadPluginParameters then reads the exports of the new library.
    loadedPlugin_.unload();
    loadedPlugin_.load(plugin.libraryFile);
    LoadPluginParameters();
    PaintBoxIconPlugin->setPixmap(plugin.picture);
}

void TFormCfgDlg::LoadPluginParameters() {
    ComboBoxPluginData->clear();
    // When the plug-in exports SetRegistryKey, it gets the settings key first, as ANSI text in a
    // fixed caller buffer.
    if (auto setKey = loadedPlugin_.function<void (*)(const char*)>("SetRegistryKey")) {
        QString key;
        settings_.GetSettingsKey(key);
        Buffer buffer{};
        exportbuffer::copyText(buffer.data(), platform::toAnsi(key));
        setKey(buffer.data());
    }
    if (auto check =
            loadedPlugin_.function<void (*)(std::uint16_t, std::uint16_t*)>("CheckParameter")) {
        std::uint16_t valid = 0;
        // The data folder entry is offered only when the plug-in reports the value 1 for that
        // parameter.
        check(dataFolderParameter, &valid);
        if (valid == 1)
            ComboBoxPluginData->addItem(Text(Text::DataFolder));
    }
    // When the plug-in offers no parameter, the parameter box, the text box and the folder button
    // are all hidden.
    const bool any = ComboBoxPluginData->count() > 0;
    ComboBoxPluginData->setVisible(any);
    EditPluginData->setVisible(any);
    ButtonPluginFolder->setVisible(any);
    if (any) {
        ComboBoxPluginData->setCurrentIndex(0);
        ShowPluginParameter();
    }
    // The >> button is shown only when the library exports SetExtendedParameters.
    ButtonPluginMore->setVisible(loadedPlugin_.symbol("SetExtendedParameters") != nullptr);
}

int TFormCfgDlg::SelectedParameterNumber() const {
    return ComboBoxPluginData->currentIndex() >= 0 &&
                   ComboBoxPluginData->currentText() == Text(Text::DataFolder)
               ? dataFolderParameter
               : 0;
}

// Without GetParameter the folder button is hidden and the text box keeps its previous text.
void TFormCfgDlg::ShowPluginParameter() {
    auto get = loadedPlugin_.function<void (*)(std::uint16_t, char**)>("GetParameter");
    if (!get) {
        ButtonPluginFolder->hide();
        return;
    }
    const int number = SelectedParameterNumber();
    NameBuffer buffer{};
    char* text = buffer.data();
    get(std::uint16_t(number), &text);
    // The text is read back from the buffer up to its first zero byte, and at most size - 1 bytes.
    EditPluginData->setText(platform::fromFileName(
        std::string(buffer.data(), strnlen(buffer.data(), buffer.size() - 1))));
    // The folder button is shown only for the data folder parameter.
    ButtonPluginFolder->setVisible(number == dataFolderParameter);
}

// Hands the text box's contents, as file-name bytes, to the plug-in under the number of the
// current parameter entry. Nothing is done when the plug-in lacks SetParameter.
void TFormCfgDlg::StorePluginParameter() {
    auto set = loadedPlugin_.function<void (*)(std::uint16_t, const char*)>("SetParameter");
    if (!set)
        return;
    NameBuffer buffer{};
    exportbuffer::copyName(buffer.data(), EditPluginData->text());
    set(std::uint16_t(SelectedParameterNumber()), buffer.data());
}

void TFormCfgDlg::ComboBoxPluginNameChange() {
    // The parameter must be stored while the old plug-in's library is still loaded, because
    // SelectPlugin unloads it.
    StorePluginParameter();
    SelectPlugin();
}

void TFormCfgDlg::ComboBoxPluginDataChange() {
    // The list holds one parameter: the one shown so far is the one chosen.
    StorePluginParameter();
    ShowPluginParameter();
}

void TFormCfgDlg::ButtonPluginMoreClick() {
    // Gives the plug-in the dialog's parent window and the language file name as bytes in a fixed
    // buffer.
    auto extended = loadedPlugin_.function<void (*)(void*, const char*)>("SetExtendedParameters");
    if (!extended)
        return;
    NameBuffer language{};
    exportbuffer::copyNameBytes(language.data(), langMgr_.GetLanguageFileName());
    extended(parentWidget(), language.data());
}
