#pragma once

#include <QString>

#include <memory>

class TCons;
class TConsData;
namespace platform {
class TCanvas;
}

// One view of the consultation window: it paints the window's matchday data
// and writes it as text and as the body of an HTML page, between the frames
// the window opens and closes.
class TConsView {
public:
    explicit TConsView(TCons& window) : window_(window) {}
    virtual ~TConsView() = default;
    TConsView(const TConsView&) = delete;
    TConsView& operator=(const TConsView&) = delete;

    // Draws from (x, y), after the page start, and leaves y below.
    virtual void Paint(platform::TCanvas& canvas, int& x, int& y) = 0;
    virtual bool CanSaveAsText() const { return true; }
    // The lines of the text file the window opened.
    virtual void WriteText() = 0;
    // The body of the HTML page the window opened; pictures go beside the
    // page of that file name.
    virtual void WriteHTML(const QString& fileName) = 0;

protected:
    TCons& Window() const { return window_; }
    const TConsData& Data() const;

private:
    TCons& window_;
};

// The view of that number (1 to 10) for the window; null for a view the
// window does not have.
std::unique_ptr<TConsView> MakeConsView(TCons& window, int view);
