#pragma once

#include "windows/framework/FenetreMDI.h"

#include "AtomicFile.h"
#include "Canvas.h"
#include "CommandsFixture.h"

#include <QPainter>

namespace commandstest {

// A page of known size and colour, and known files.
class KnownPage : public TFenetreMDI {
public:
    static constexpr QRgb colour = 0xFF2040C0;

    explicit KnownPage(const ProgramEnvironment& environment)
        : TFenetreMDI(TWindowServices{*environment.language, *environment.settings}, 1) {}

    // Page 1 is "Known page", page n "Known page n".
    QString Titre_Fenetre() const override {
        return Page == 1 ? QStringLiteral("Known page") : QStringLiteral("Known page %1").arg(Page);
    }
    // The measures the page leaves, as a screen paint of a real window does.
    void ZonePaintPaint() override {
        SetContentWidth(320);
        SetContentHeight(240);
        TitleWidth = 500;
        TitleHeight = 20;
        CopyrightWidth = 100;
        CopyrightHeight = 12;
        QImage surface(1, 1, QImage::Format_RGB32);
        QPainter painter(&surface);
        TCanvas canvas(painter);
        UseBodyFont(canvas);
    }
    void PrintCanvas(TCanvas& canvas) override {
        canvas.Painter().fillRect(0, 0, ContentWidth(), ContentHeight(), QColor::fromRgb(colour));
        if (Printing) {
            const QPaintDevice& device = *canvas.Painter().device();
            printedOn = device.devType();
            printedSheet = QSize(device.width(), device.height());
        }
        drawnInPicture = drawnInPicture || DrawingPicture;
    }
    void SaveAsText(const QString& fileName) override {
        platform::saveFileAtomically(fileName, "page as text");
    }
    void SaveAsHTML(const QString& fileName) override {
        platform::saveFileAtomically(fileName, "<html>page</html>");
    }
    void SaveAsXML(const QString& fileName, int flag) override {
        platform::saveFileAtomically(fileName, "<page flag=\"" + QByteArray::number(flag) + "\"/>");
    }

    int printedOn = 0;
    // The printable part of the sheet, in the printer's pixels.
    QSize printedSheet;
    bool drawnInPicture = false;
};

} // namespace commandstest
