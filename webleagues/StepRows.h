#pragma once

#include "CfgUpdate.h"
#include "FormatText.h"
#include "LangMgr.h"
#include "LeaguesLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <tuple>
#include <type_traits>

class QWidget;

// The parts the library's windows share: a title panel, step rows, the
// list of update frequencies.

// White bold text on the active caption colour, in a lowered panel.
QLabel* makeTitlePanel(QWidget* parent, const QString& text, const char* name = "PanelTitle");

// A step row "ImageProgressStep<n>" (11 x 11, hidden, keeping its place) and
// "LabelProgressStep<n>"; the prefix names other rows.
std::tuple<QHBoxLayout*, QLabel*, QLabel*> makeStepRow(QWidget* parent, int n, const QString& text,
                                                       const char* prefix = "ProgressStep");

// The five frequency texts, the stored frequency selected (0 when it is not
// one of them).
template <typename List>
List* makeFrequencyList(QWidget* parent, const TLangMgr& langMgr, const char* name) {
    constexpr int firstFrequencyText = 57260;
    auto* list = new List(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (int i = TCfgUpdate::never; i <= TCfgUpdate::userAsk; ++i)
        list->addItem(langMgr.GetString(firstFrequencyText + i));
    const TCfgUpdate* cfg = leaguesLibrary().cfgUpdate();
    const int frequency = cfg ? cfg->GetFrequency() : TCfgUpdate::never;
    const int selected = frequency >= TCfgUpdate::never && frequency <= TCfgUpdate::userAsk
                             ? frequency
                             : TCfgUpdate::never;
    if constexpr (std::is_same_v<List, QComboBox>)
        list->setCurrentIndex(selected);
    else
        list->setCurrentRow(selected);
    return list;
}
