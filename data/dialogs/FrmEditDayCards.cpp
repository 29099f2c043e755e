// The cards page of the matchday editor: yellow, second yellow and red
// cards of one side, written into the working copy at once by its buttons,
// or when the user leaves a card chosen and not added.
#include "FrmEditDay.h"

#include "ItemChoice.h"
#include "MinuteList.h"
#include "PictureRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int yellowText = 15408;
constexpr int redText = 15409;
constexpr int addText = 15410;
constexpr int deleteText = 15412;
constexpr int deleteAllText = 15415;
constexpr int noMinuteText = 15417;
// A card slot's type holds one of these two colours; a slot whose player is 0 is empty, and the
// cards of a side fill slots 1, 2, 3 and on with no gap before it.
constexpr std::int16_t yellow = 1;
constexpr std::int16_t red = 2;
// Rows of cardType_, in the order the kinds are added when the page is built.
enum CardKind { FirstYellow, SecondYellow, Red };

// Yellow, yellow + yellow = red, red: boxes of the card colours with a
// black shadow, drawn on a picture of one row.
QPixmap cardPicture(const std::vector<QColor>& boxes) {
    // The box is three quarters of the row height, rounded: a height of 20 gives (60 + 2) / 4 =
    // 15. The width keeps room for a sign after every box, so the last sign's room stays
    // transparent.
    const int height = TPictureRowDelegate::RowHeight;
    const int box = (height * 3 + 2) / 4;
    const int sign = 10;
    QPixmap picture(static_cast<int>(boxes.size()) * (box + sign), height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    int x = 0;
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        // The card starts 2 pixels down; its shadow is drawn one pixel right of and below its
        // right and bottom edges.
        const QRect card(x, 2, box - 1, height - 5);
        painter.fillRect(card, boxes[n]);
        painter.setPen(Qt::black);
        painter.drawLine(card.topRight() + QPoint(1, 1), card.bottomRight() + QPoint(1, 1));
        painter.drawLine(card.bottomLeft() + QPoint(1, 1), card.bottomRight() + QPoint(1, 1));
        x += box;
        if (n + 1 < boxes.size()) {
            // The sign before the last box is "=", each earlier one "+": three boxes give yellow +
            // yellow = red.
            painter.drawText(QRect(x, 0, sign, height), Qt::AlignCenter,
                             n + 2 == boxes.size() ? QStringLiteral("=") : QStringLiteral("+"));
            x += sign;
        }
    }
    return picture;
}

} // namespace

QWidget* TFormEditDay::BuildCardsPage() {
    const TEventPage page =
        MakeEventPage(CardsPage, "PanelCards", "LCDLabelCards", "ListBoxCardTeam");
    cardIndex_ = new QComboBox(page.panel);
    cardIndex_->setObjectName(QStringLiteral("ComboBoxCardIndex"));
    // Cards chosen and not yet added are stored before another card is shown.
    connect(cardIndex_, &QComboBox::activated, this, [this](int item) {
        AddChosenEvents();
        selectedCard_ = item;
        FillCardsPage(item);
    });
    cardPlayers_ = new QListWidget(page.panel);
    cardPlayers_->setObjectName(QStringLiteral("ListBoxCardPlayers"));
    UsePictureRows(cardPlayers_);
    OnItemChosen(cardPlayers_, [this] {
        NoteSelectedPlayer(cardPlayers_);
        EventChosen(cardChoice_, cardPlayers_, cardAdd_);
    });
    cardMinute_ = new QListWidget(page.panel);
    cardMinute_->setObjectName(QStringLiteral("ListBoxCardMinute"));
    UsePictureRows(cardMinute_);
    cardType_ = new QListWidget(page.panel);
    cardType_->setObjectName(QStringLiteral("ListBoxCardType"));
    UsePictureRows(cardType_);
    const QColor yellowColour(Qt::yellow);
    const QColor redColour(Qt::red);
    // The second-yellow row is stored as a yellow card; only its picture shows the red that
    // follows, and its tooltip is the yellow text.
    const std::pair<int, std::vector<QColor>> kinds[] = {
        {yellowText, {yellowColour}},
        {yellowText, {yellowColour, yellowColour, redColour}},
        {redText, {redColour}}};
    for (const auto& [caption, boxes] : kinds) {
        auto* item = new QListWidgetItem(cardType_);
        item->setData(Qt::DecorationRole, cardPicture(boxes));
        item->setToolTip(text(caption));
    }
    cardType_->setFixedHeight(3 * TPictureRowDelegate::RowHeight + 4);
    // A double click on a kind adds the card as the Add button does.
    connect(cardType_, &QListWidget::itemDoubleClicked, this, &TFormEditDay::AddCard);
    cardAdd_ = makeButton("ButtonCardSave", addText);
    // cardChoice_ watches the player, minute and kind lists; AddCard does nothing until Complete()
    // says all three are chosen.
    cardChoice_ = TEventChoice(cardPlayers_, cardMinute_, cardType_);
    for (QListWidget* list : {cardMinute_, cardType_})
        OnItemChosen(list, [this, list] { EventChosen(cardChoice_, list, cardAdd_); });
    cardDelete_ = makeButton("ButtonCardDelete", deleteText);
    cardDeleteAll_ = makeButton("ButtonCardDeleteAll", deleteAllText);
    connect(cardAdd_, &QPushButton::clicked, this, &TFormEditDay::AddCard);
    // Adding a choice appends its card: the card shown keeps its slot.
    connect(cardDelete_, &QPushButton::clicked, this, [this] {
        // currentIndex is 0-based, so the shown card sits in slot shown + 1. Each slot from there
        // takes the next one and the last slot is emptied: with 5 slots and card 2 shown, slots 2
        // to 4 take 3 to 5 and slot 5 is cleared, keeping the cards packed.
        const int shown = cardIndex_->currentIndex();
        OfferChosenEvents();
        buttonOK_->setEnabled(true);
        const int slotCount = limit(data::TLeagueDataTemplate::CardsPerSide);
        for (int slot = shown + 1; slot <= slotCount; ++slot) {
            const TCard next = slot < slotCount ? Card(slot + 1) : TCard{};
            SetCard(slot, next);
        }
        FillCardsPage(shown);
    });
    connect(cardDeleteAll_, &QPushButton::clicked, this, [this] {
        OfferChosenEvents();
        buttonOK_->setEnabled(true);
        // FillCardsPage(-1) then finds no cards and hides the index list.
        for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::CardsPerSide); ++slot)
            SetCard(slot, {});
        FillCardsPage(-1);
    });
    page.grid->addWidget(cardIndex_, 0, 0);
    page.grid->addWidget(cardPlayers_, 1, 0, 3, 1);
    page.grid->addWidget(cardMinute_, 1, 1, 3, 1);
    page.grid->addWidget(cardType_, 1, 2);
    page.grid->addWidget(cardAdd_, 2, 2);
    page.grid->addWidget(cardDelete_, 3, 2, Qt::AlignTop);
    page.grid->addWidget(cardDeleteAll_, 4, 2);
    return page.panel;
}

void TFormEditDay::FillCardMinutes() {
    minutes_.Fill(cardMinute_, true, text(noMinuteText), minuteIcons_[0], minuteIcons_[1]);
}

// Slots are 1-based and belong to the game and side the cards page shows in pageGame_ and
// pageSide_.
TFormEditDay::TCard TFormEditDay::Card(int slot) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[CardsPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[CardsPage - 1]);
    const auto n = static_cast<std::int16_t>(slot);
    return {work()->GetCardName(day, game, side, n), work()->GetCardMinute(day, game, side, n),
            work()->GetCardType(day, game, side, n)};
}

void TFormEditDay::SetCard(int slot, const TCard& card) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[CardsPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[CardsPage - 1]);
    const auto n = static_cast<std::int16_t>(slot);
    work()->SetCardName(day, game, side, n, card.player);
    work()->SetCardMinute(day, game, side, n, card.minute);
    work()->SetCardType(day, game, side, n, card.colour);
}

// Scans from slot 1 and stops at the first empty slot, which becomes freeSlot, returning false.
// Returns true, with slot and freeSlot both set, at the occurrence-th card of that player and
// colour. When no slot is empty and nothing matches, freeSlot is slotCount + 1. With slots A
// yellow, B yellow, A yellow, empty: (A, yellow, 2) gives slot 3; (A, red, 1) gives false and
// freeSlot 4.
bool TFormEditDay::FindCard(int player, int colour, int occurrence, int& slot, int& freeSlot) {
    const int slotCount = limit(data::TLeagueDataTemplate::CardsPerSide);
    int seen = 0;
    freeSlot = slotCount + 1;
    for (int n = 1; n <= slotCount; ++n) {
        const TCard card = Card(n);
        if (card.player == 0) {
            freeSlot = n;
            return false;
        }
        if (card.player == player && card.colour == colour && ++seen == occurrence) {
            slot = freeSlot = n;
            return true;
        }
    }
    return false;
}

int TFormEditDay::CardCount() {
    const int slotCount = limit(data::TLeagueDataTemplate::CardsPerSide);
    int count = 0;
    // Counting stops at the first empty slot, which the packed slots make the number of cards.
    while (count < slotCount && Card(count + 1).player != 0)
        ++count;
    return count;
}

void TFormEditDay::FillCardsPage(int item) {
    // The guard runs NoteShown on both returns, the early one for a game not played included.
    const auto shown = qScopeGuard([this] { cardChoice_.NoteShown(); });
    FillPageHead(CardsPage);
    playerLists_->FillTeamPlayers(cardPlayers_, *work(), PageTeam(CardsPage));
    for (QListWidget* list : {cardPlayers_, cardMinute_, cardType_})
        Unselect(list);
    const bool played = IsGamePlayed(CardsPage);
    for (QWidget* control :
         {static_cast<QWidget*>(eventPages_[CardsPage - 1].teams),
          static_cast<QWidget*>(cardPlayers_), static_cast<QWidget*>(cardMinute_),
          static_cast<QWidget*>(cardType_), static_cast<QWidget*>(cardAdd_)})
        control->setEnabled(played);
    const int count = played ? CardCount() : 0;
    cardDelete_->setEnabled(count > 0);
    cardDeleteAll_->setEnabled(count > 0);
    cardIndex_->setVisible(count > 0);
    cardIndex_->clear();
    if (!played) {
        ClearSelectedPlayer();
        return;
    }
    if (count > 0) {
        for (int n = 1; n <= count; ++n)
            cardIndex_->addItem(QString::number(n));
        // -1 becomes the first card and too large an index the last.
        item = std::clamp(item, 0, count - 1);
        cardIndex_->setCurrentIndex(item);
        const TCard card = Card(item + 1);
        // The kind is only selected when both the player and the minute are found in their lists.
        // A red card shows as Red. A yellow card shows as SecondYellow when it is the player's
        // second yellow, so with A's yellows in slots 1 and 3, slot 3 shows SecondYellow and slot
        // 1 FirstYellow.
        if (SelectPlayerItem(cardPlayers_, card.player) &&
            minutes_.SelectMinuteItem(cardMinute_, card.minute, true)) {
            int slot = 0;
            int freeSlot = 0;
            if (card.colour == red)
                cardType_->setCurrentRow(Red);
            else if (FindCard(card.player, yellow, 2, slot, freeSlot) && slot == item + 1)
                cardType_->setCurrentRow(SecondYellow);
            else
                cardType_->setCurrentRow(FirstYellow);
        }
    }
    // The player selected above, if any, becomes the selected player.
    NoteSelectedPlayer(cardPlayers_);
}

void TFormEditDay::AddCard() {
    if (!cardChoice_.Complete())
        return;
    // The minute is read from the minute list as an entry or no minute.
    const int player = TPlayerLists::PlayerOf(cardPlayers_->currentItem());
    const auto minute = minutes_.MinuteOfSelectedItem(cardMinute_, true);
    const int slotCount = limit(data::TLeagueDataTemplate::CardsPerSide);
    int slot = 0;
    int freeSlot = 0;
    int added = -1;
    // A card the player has already only gets the new minute.
    bool retimed = false;
    // True when the player already has that card; the card keeps its slot, and retimed records
    // whether its minute really changed.
    const auto retime = [&](int colour, int occurrence) {
        if (!FindCard(player, colour, occurrence, slot, freeSlot))
            return false;
        TCard card = Card(slot);
        retimed = card.minute != minute;
        card.minute = minute;
        SetCard(slot, card);
        return true;
    };
    const auto add = [&](std::int16_t colour) {
        int unused = 0;
        // Player 0 matches no card, so this only finds the first empty slot; with every slot taken
        // freeSlot exceeds slotCount and nothing is added. added is the new card's 0-based index.
        FindCard(0, 0, 1, unused, freeSlot);
        if (freeSlot > slotCount)
            return;
        SetCard(freeSlot, {static_cast<std::int16_t>(player), minute, colour});
        added = freeSlot - 1;
    };
    switch (cardType_->currentRow()) {
    // A player's first yellow card is only retimed, never doubled.
    case FirstYellow:
        if (!retime(yellow, 1))
            add(yellow);
        break;
    case SecondYellow:
        // A second yellow needs a first one already there. An existing second yellow is retimed;
        // otherwise one is added only when the player has no red card.
        if (FindCard(player, yellow, 1, slot, freeSlot) && !retime(yellow, 2) &&
            !FindCard(player, red, 1, slot, freeSlot))
            add(yellow);
        break;
    default:
        // A player who has two yellow cards gets no red card; one who has a red card only has its
        // minute changed.
        if (!FindCard(player, yellow, 2, slot, freeSlot) && !retime(red, 1))
            add(red);
        break;
    }
    // A new minute is a change to save as a new card is; a card refused
    // changes nothing, and Save is as it was before the choice.
    if (added >= 0 || retimed)
        buttonOK_->setEnabled(true);
    else
        RestoreSaveBefore(cardChoice_);
    // The page shows the card just added, or else stays on the card it showed.
    FillCardsPage(added >= 0 ? added : cardIndex_->currentIndex());
}
