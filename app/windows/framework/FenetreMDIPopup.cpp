/*
 * Builds the window's context menu and keeps its place-filter and graph items in step with the
 * fields they set. CreatePopupMenu must come first, since every other step does nothing without a
 * menu. Each click handler changes a field, updates the check marks, refreshes the caption and
 * requests a relayout, and ApplyGraphItems passes the choices to a curve. GraphStyle is 1 for
 * lines and 2 for a histogram, and GraphBackground is 1 for none, 2 for the chart picture and 3
 * for a gradient.
 */
#include "FenetreMDI.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Courbe.h"
#include "menus/HMIPopupMenu.h"
#include "PictureFile.h"

namespace {

// Indexed by item - 1, so place items run from PlaceAllItem = 1 through PlaceAwayItem, three in
// all.
constexpr int placeTexts[] = {8100, 8101, 8102};
constexpr int graphText = 8000;
constexpr int valueText = 8001;
constexpr int lineText = 8002;
constexpr int histogramText = 8003;
constexpr int pictureText = 8004;
constexpr int gradientText = 8005;
constexpr int chartPicture = 1;

} // namespace

void TFenetreMDI::CreatePopupMenu() {
    popupMenu_ = std::make_unique<THMIPopupMenu>(this, services_.language.Texts(), nullptr, true);
}

void TFenetreMDI::AddPlaceFilterItems() {
    if (!popupMenu_)
        return;
    // A separator is added only when the menu already has items, so a menu never starts with one.
    if (popupMenu_->Count() > 0)
        popupMenu_->AddSeparator(0);
    for (int item = PlaceAllItem; item <= PlaceAwayItem; ++item)
        popupMenu_->AddItem(
            0, item, [this, item](QAction*) { PlaceFilterClick(item); }, 0, 0,
            placeTexts[item - 1]);
    popupMenu_->EndBuild();
}

void TFenetreMDI::CheckPlaceFilterItem(bool checked) {
    if (popupMenu_ && PlaceFilter >= PlaceAllItem && PlaceFilter <= PlaceAwayItem)
        popupMenu_->SetChecked(PlaceFilter, checked);
}

void TFenetreMDI::PlaceFilterClick(int item) {
    CheckPlaceFilterItem(false);
    PlaceFilter = static_cast<std::uint8_t>(item);
    CheckPlaceFilterItem(true);
    RefreshCaption();
    Relayout();
}

void TFenetreMDI::AddGraphItems(bool withBackgroundPicture) {
    if (!popupMenu_)
        return;
    if (popupMenu_->Count() > 0) {
        popupMenu_->AddSeparator(0);
        // The separator gets an id so that EnableGraphItems can hide it together with the submenu.
        popupMenu_->ItemAt(popupMenu_->Count() - 1)->id = GraphSeparatorItem;
    }
    popupMenu_->AddItem(0, GraphMenuItem, nullptr, 0, 0, graphText);
    popupMenu_->AddItem(
        GraphMenuItem, GraphValueItem, [this](QAction*) { GraphValueClick(); }, 0, 0, valueText);
    popupMenu_->AddSeparator(GraphMenuItem);
    for (const auto& [style, text] :
         {std::pair{GraphLineItem, lineText}, std::pair{GraphHistogramItem, histogramText}})
        popupMenu_->AddItem(
            GraphMenuItem, style, [this, item = style](QAction*) { GraphStyleClick(item); }, 0, 0,
            text);
    popupMenu_->AddSeparator(GraphMenuItem);
    if (withBackgroundPicture) {
        popupMenu_->AddItem(
            GraphMenuItem, GraphPictureItem,
            [this](QAction*) { GraphBackgroundClick(GraphPictureItem); }, 0, 0, pictureText);
        // Offered only when there is a picture to draw behind the bars.
        LoadChartPicture();
        popupMenu_->SetEnabled(GraphPictureItem, !chartPicture_.isNull());
    } else if (GraphBackground == 2) {
        GraphBackground = 3;
    }
    popupMenu_->AddItem(
        GraphMenuItem, GraphGradientItem,
        [this](QAction*) { GraphBackgroundClick(GraphGradientItem); }, 0, 0, gradientText);
    popupMenu_->EndBuild();
}

void TFenetreMDI::EnableGraphItems(bool visible) {
    if (!popupMenu_)
        return;
    popupMenu_->SetVisible(GraphSeparatorItem, visible);
    popupMenu_->SetVisible(GraphMenuItem, visible);
}

void TFenetreMDI::UpdateGraphItems() {
    if (!popupMenu_)
        return;
    popupMenu_->SetChecked(GraphValueItem, GraphValues);
    popupMenu_->SetChecked(GraphLineItem, GraphStyle == 1);
    popupMenu_->SetChecked(GraphHistogramItem, GraphStyle == 2);
    // The picture item exists only when the menu was built with a background picture.
    if (popupMenu_->FindItem(GraphPictureItem))
        popupMenu_->SetChecked(GraphPictureItem, GraphBackground == 2);
    popupMenu_->SetChecked(GraphGradientItem, GraphBackground == 3);
}

void TFenetreMDI::GraphValueClick() {
    GraphValues = !GraphValues;
    UpdateGraphItems();
    RefreshCaption();
    Relayout();
}

void TFenetreMDI::GraphStyleClick(int item) {
    GraphStyle = item == GraphLineItem ? 1 : 2;
    UpdateGraphItems();
    RefreshCaption();
    Relayout();
}

void TFenetreMDI::GraphBackgroundClick(int item) {
    // Clicking the checked background turns it off.
    const std::uint8_t chosen = item == GraphPictureItem ? 2 : 3;
    // From gradient (3), clicking the picture item gives 2, and clicking it again gives 1, which
    // means no background.
    GraphBackground = GraphBackground == chosen ? 1 : chosen;
    if (GraphBackground == 2)
        LoadChartPicture();
    UpdateGraphItems();
    RefreshCaption();
    Relayout();
}

void TFenetreMDI::ApplyGraphItems(TCourbe& curve) const {
    curve.SetStyle(GraphStyle == 1 ? TCourbe::Line : TCourbe::Histogram);
    // The chart picture is passed only for the picture background.
    if (GraphBackground == 2)
        curve.SetBackground(chartPicture_);
    curve.SetBackgroundImage(GraphBackground == 2);
    curve.SetGradient(GraphBackground == 3);
}

void TFenetreMDI::LoadChartPicture() {
    // A picture that fails to load leaves a null image, which disables the picture item when the
    // menu is built.
    chartPicture_ = picture::loadPictureFile(services_.settings.GetChartFileName(chartPicture),
                                             picture::windowPictureLimit)
                        .value_or(QImage());
}
