/*
 * Lays out the read-only league information page in one grid: the identity rows (name, country,
 * season, team and matchday counts) fill columns 0 and 1 with the points group under them, and the
 * division type and zone sizes fill columns 2 and 3 from the top. Every value is read from the
 * league once, while the dialog is built, and nothing is refreshed or written afterwards. Captions
 * come from the language's string table in a bold copy of the dialog font, values go through
 * astyped::setLabel, and every label gets a fixed object name.
 */
#include "InformationsChampionnats.h"

#include "binding/Language.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <iterator>
#include <vector>

namespace {

constexpr QSize clientSize(550, 223);
constexpr int captionPoints = 8;

// String ids looked up through the language; the three outcome ids are indexed by outcome minus
// one.
constexpr std::int32_t titleText = 5000;
constexpr std::int32_t nameText = 5001;
constexpr std::int32_t countryText = 5002;
constexpr std::int32_t seasonText = 5003;
constexpr std::int32_t teamsText = 5004;
constexpr std::int32_t matchdaysText = 5005;
constexpr std::int32_t typeText = 5006;
constexpr std::int32_t firstDivisionText = 5007;
constexpr std::int32_t otherDivisionText = 5008;
constexpr std::int32_t c1Text = 5009;
constexpr std::int32_t c3Text = 5010;
constexpr std::int32_t intertotoText = 5011;
constexpr std::int32_t upText = 5012;
constexpr std::int32_t upDeciderText = 5013;
constexpr std::int32_t downText = 5014;
constexpr std::int32_t downDeciderText = 5015;
constexpr std::int32_t yesText = 5016;
constexpr std::int32_t noText = 5017;
constexpr std::int32_t pointsText = 5018;
constexpr std::int32_t outcomeTexts[] = {5019, 5020, 5021}; // win, draw, loss
constexpr std::int32_t homeText = 5022;
constexpr std::int32_t awayText = 5023;

// Venues of the league's points table.
constexpr std::uint8_t homeVenue = 2;
constexpr std::uint8_t awayVenue = 3;
// Zones of the league: qualifications 1-3, up 4, down 5; deciders up 1, down 2.
constexpr std::int16_t c1Zone = 1;
constexpr std::int16_t c3Zone = 2;
constexpr std::int16_t intertotoZone = 3;
constexpr std::int16_t upZone = 4;
constexpr std::int16_t downZone = 5;
constexpr std::int16_t upDecider = 1;
constexpr std::int16_t downDecider = 2;

// Used by SeasonText to keep the last two digits of the final year and to pad them to two.
constexpr int yearsPerCentury = 100;
constexpr int twoDigits = 10;

} // namespace

TInformationsChampionnats::TInformationsChampionnats(QWidget* parent, const TLanguage& language,
                                                     TLeagueDataExpanded& league)
    : QDialog(parent), language_(language), league_(league) {
    setObjectName(QStringLiteral("InformationsChampionnats"));
    setFixedSize(clientSize);
    // The dialog font is set before FormCreate because Caption takes its bold copy from it, and
    // the value labels inherit it.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(captionPoints);
    setFont(font);
    FormCreate();
}

QString TInformationsChampionnats::SeasonText(int firstYear, int lastYear) {
    // A final year ending in 00 keeps all four digits, any other its last two, with a leading zero
    // below 10: 2004 and 2005 give 5 and "2004/05", 2009 and 2010 give "2009/10", 1999 and 2000
    // give "1999/2000".
    const int end = lastYear % yearsPerCentury == 0 ? lastYear : lastYear % yearsPerCentury;
    return QStringLiteral("%1/%2%3")
        .arg(firstYear)
        .arg(end < twoDigits ? QStringLiteral("0") : QString())
        .arg(end);
}

QLabel* TInformationsChampionnats::Caption(const char* name, std::int32_t text) {
    // Text id 0 gives an empty caption, which FillZones uses for its hidden slot.
    auto* label = new QLabel(text ? language_.GetString(text) : QString(), this);
    label->setObjectName(QLatin1String(name));
    QFont bold = font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* TInformationsChampionnats::Value(const char* name, const QString& value) {
    auto* label = new QLabel(this);
    astyped::setLabel(*label, value);
    label->setObjectName(QLatin1String(name));
    return label;
}

void TInformationsChampionnats::FormCreate() {
    setWindowTitle(language_.GetString(titleText));
    auto* grid = new QGridLayout(this);
    std::string name;
    std::string country;
    league_.GetLeagueName(name);
    league_.GetCountryName(country);
    std::int16_t first = 0;
    std::int16_t last = 0;
    league_.GetYear(first, last);
    // Each identity line pairs a caption's object name and string id with its value label's object
    // name and shown text; the league's ANSI texts are converted here.
    const struct {
        const char* caption;
        std::int32_t text;
        const char* value;
        QString shown;
    } identity[] = {
        {"LabelNom", nameText, "LabelInfoNom", TLanguage::AnsiToWide(name)},
        {"LabelPays", countryText, "LabelInfoPays", TLanguage::AnsiToWide(country)},
        {"LabelSaison", seasonText, "LabelInfoSaison", SeasonText(first, last)},
        {"LabelNbreEquipes", teamsText, "LabelInfoNbreEquipes",
         QString::number(league_.GetTeamsCount())},
        {"LabelNbreJournees", matchdaysText, "LabelInfoNbreJournees",
         QString::number(league_.GetCalendarDays())},
    };
    // The five identity rows fill rows 0 to 4, so row is 5 when the points group is placed under
    // them.
    int row = 0;
    for (const auto& line : identity) {
        grid->addWidget(Caption(line.caption, line.text), row, 0);
        grid->addWidget(Value(line.value, line.shown), row, 1);
        ++row;
    }
    FillPoints(*grid, row);
    // The zone column starts again at row 0, beside the identity rows rather than under the
    // points.
    FillZones(*grid, 0);
}

void TInformationsChampionnats::FillPoints(QGridLayout& grid, int row) {
    auto* box = new QGroupBox(language_.GetString(pointsText), this);
    box->setObjectName(QStringLiteral("GroupBoxPoints"));
    auto* points = new QGridLayout(box);
    // Row 0 of the inner grid holds the home and away headings; outcome n (1 win, 2 draw, 3 loss)
    // lands on row n, with home in column 1 and away in column 2.
    points->addWidget(Caption("LabelPointsDomicile", homeText), 0, 1, Qt::AlignCenter);
    points->addWidget(Caption("LabelPointsExterieur", awayText), 0, 2, Qt::AlignCenter);
    const char* captions[] = {"LabelPointsVictoire", "LabelPointsNul", "LabelPointsDefaite"};
    const char* homeValues[] = {"LabelInfoVictoireDomicile", "LabelInfoNulDomicile",
                                "LabelInfoDefaiteDomicile"};
    const char* awayValues[] = {"LabelInfoVictoireExterieur", "LabelInfoNulExterieur",
                                "LabelInfoDefaiteExterieur"};
    // The outcome number serves both as the result index passed to GetPoints and as the inner grid
    // row.
    for (std::uint8_t outcome = 1; outcome <= 3; ++outcome) {
        const int n = outcome - 1;
        points->addWidget(Caption(captions[n], outcomeTexts[n]), outcome, 0);
        points->addWidget(
            Value(homeValues[n], QString::number(league_.GetPoints(outcome, homeVenue))), outcome,
            1, Qt::AlignCenter);
        points->addWidget(
            Value(awayValues[n], QString::number(league_.GetPoints(outcome, awayVenue))), outcome,
            2, Qt::AlignCenter);
    }
    // The group spans columns 0 and 1 only, leaving columns 2 and 3 to the zones.
    grid.addWidget(box, row, 0, 1, 2);
}

void TInformationsChampionnats::FillZones(QGridLayout& grid, int row) {
    const bool firstDivision = league_.IsFirstLeague();
    grid.addWidget(Caption("LabelType", typeText), row, 2);
    grid.addWidget(Value("LabelInfoType", language_.GetString(firstDivision ? firstDivisionText
                                                                            : otherDivisionText)),
                   row, 3);
    // Zone sizes are shown as numbers; a decider only as yes or no, depending on whether its team
    // count is nonzero.
    const auto count = [this](std::int16_t zone) {
        return QString::number(league_.GetNumberTeamsQualification(zone));
    };
    const auto decider = [this](std::int16_t zone) {
        return language_.GetString(league_.GetNumberTeamsBarrage(zone) != 0 ? yesText : noText);
    };
    struct Line {
        std::int32_t text;
        QString value;
    };
    // A first division shows the three qualification zones, relegation and the relegation decider;
    // any other division shows promotion, its decider, relegation and its decider.
    const std::vector<Line> lines =
        firstDivision ? std::vector<Line>{{c1Text, count(c1Zone)},
                                          {c3Text, count(c3Zone)},
                                          {intertotoText, count(intertotoZone)},
                                          {downText, count(downZone)},
                                          {downDeciderText, decider(downDecider)}}
                      : std::vector<Line>{{upText, count(upZone)},
                                          {upDeciderText, decider(upDecider)},
                                          {downText, count(downZone)},
                                          {downDeciderText, decider(downDecider)}};
    // Each object name covers the meaning of its slot in both kinds of division: slot 0 is C1 in a
    // first division and promotion in any other.
    const char* captions[] = {"LabelC1Montee", "LabelC3BarrageMontee", "LabelIntertotoDescente",
                              "LabelDescenteBarrageDescente", "LabelBarrageDescente"};
    const char* values[] = {"LabelInfoC1Montee", "LabelInfoC3BarrageMontee",
                            "LabelInfoIntertotoDescente", "LabelInfoDescenteBarrageDescente",
                            "LabelInfoBarrageDescente"};
    for (std::size_t n = 0; n < std::size(captions); ++n) {
        // A league below the first division has one row fewer: the last
        // row stays hidden.
        const bool shown = n < lines.size();
        QLabel* caption = Caption(captions[n], shown ? lines[n].text : 0);
        QLabel* value = Value(values[n], shown ? lines[n].value : QString());
        caption->setVisible(shown);
        value->setVisible(shown);
        // The type row sits at row, and the zone slots at row + 1 to row + 5.
        grid.addWidget(caption, row + 1 + static_cast<int>(n), 2);
        grid.addWidget(value, row + 1 + static_cast<int>(n), 3);
    }
}
