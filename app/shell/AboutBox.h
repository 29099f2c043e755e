#pragma once

#include <array>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QRect>

class CApplication;
class CResource;
class CWeb;
class QLabel;
class QPushButton;
class TLanguage;

// The about box: the program's name, version and copyright line, and three
// logos (the program, two partner sites) that open their web pages. Shown
// modally for one showing. Without a web library the partner logos carry no
// hint and no logo opens a page.
class TBoiteAPropos : public QDialog {
public:
    TBoiteAPropos(QWidget* parent, const CApplication& application, const CResource& resource,
                  const CWeb* web, const TLanguage& language);

    QLabel* Label10() const { return label10_; }
    QLabel* Label7() const { return label7_; }
    QPushButton* Button1() const { return button1_; }
    QWidget* PaintBoxLogo() const { return paintBoxLogo_; }
    // The logo under the mouse: 0 none, 1-3.
    int LogoUnderMouse() const { return logoUnderMouse_; }
    QRect LogoRect(int logo) const { return rects_[std::size_t(logo - 1)]; }

protected:
    // Grown to the texts of the current language before it shows.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WidenLogoColumn(int extra);
    void PaintBoxLogoPaint();
    void PaintBoxLogoMouseMove(const QPoint& point);
    void PaintBoxLogoClick();

    const CWeb* web_;
    QString applicationName_;
    std::array<QImage, 3> logos_;
    std::array<QRect, 3> rects_;
    int logoUnderMouse_ = 0;
    QCursor pointer_;
    QWidget* paintBoxLogo_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton* button1_ = nullptr;
};
