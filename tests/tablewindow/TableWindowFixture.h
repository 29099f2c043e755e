#pragma once

#include "binding/GestLeague.h"
#include "CommandsFixture.h"
#include "shell/factory/Param.h"
#include "TableFixture.h"
#include "TempFolder.h"
#include "windows/framework/FormMDITmpl.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace tabletest {

// A window of the league tables' family over a league written through the
// data library, with the English language and fresh settings.
class TableWindowTest : public TableTest {
protected:
    using Creator = TFormMDITmpl* (*)(const TWindowServices&, const TParam&);

    void SetUp() override;
    void TearDown() override;

    // The window the creator makes with the parameters as the factory hands them.
    TFormMDITmpl& MakeWindow(Creator create, TLeagueDataExpanded& league,
                             std::initializer_list<int> values);
    // The text export, decoded from the English library's code page.
    QStringList Text(TFenetreMDI& window);
    // The page as drawn, through a PDF read back as text.
    QString PageText(TFenetreMDI& window);
    // The page printed to a PDF file of the resolution, as the print command
    // prints it.
    static void PrintToPdf(TFenetreMDI& window, const QString& file, int resolution);
    // The first sheet of a PDF file rendered back at the resolution.
    QImage RenderPdf(const QString& file, int resolution);
    // The box around the pixels of a picture that the test picks.
    static QRect BoxOf(const QImage& picture, const std::function<bool(QRgb)>& picked);
    // The league catalogue the windows made afterwards find, filled by hand
    // (no data-type library is scanned).
    TGestLeague& Catalogue();
    // Writes the league and enters it in the catalogue as the season
    // firstYear/firstYear + 1 of the test leagues' country and league.
    void AddSeason(const SmallLeague& season, int firstYear);

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    std::unique_ptr<TFormMDITmpl> window_;
    std::unique_ptr<TGestLeague> catalogue_;
    // The blazon library the windows made afterwards get, or none.
    const TGestBlazons* blazons_ = nullptr;
    testsupport::TempFolder out_;
};

} // namespace tabletest
