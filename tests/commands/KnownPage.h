#pragma once

#include "windows/framework/FenetreMDI.h"

#include "AtomicFile.h"

#include <QPainter>

namespace commandstest {

// A page of known size and colour, and known files.
class KnownPage : public TFenetreMDI {
public:
    static constexpr QRgb colour = 0xFF2040C0;

    void PrintCanvas(QPainter& canvas) override {
        contentWidth = 320;
        contentHeight = 240;
        lineHeight = 10;
        titleWidth = 500;
        titleHeight = 20;
        copyrightWidth = 100;
        copyrightHeight = 12;
        canvas.fillRect(0, 0, contentWidth, contentHeight, QColor::fromRgb(colour));
        if (printing)
            printedOn = canvas.device()->devType();
        drawnInPicture = drawnInPicture || drawingPicture;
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
    bool drawnInPicture = false;
};

} // namespace commandstest
