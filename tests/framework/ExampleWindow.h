#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

// The smallest window built on the framework, as the framework's guide shows
// it: one line per team of the league (page 1 in the league's order, page 2
// in reverse), repeated P1 times, with the venue filter in its popup and
// text, HTML and XML outputs.
class TExampleWindow : public TFormMDITmpl {
public:
    static constexpr int Kind = 3;

    TExampleWindow(const TWindowServices& services, int repeats, int kind = Kind);

    QString Titre_Fenetre() const override;
    int PageCount() const override { return 2; }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return true; }
    bool CanSaveAsXML() const override { return true; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;

    // The page's lines, as every output shows them.
    QStringList Lines() const;

private:
    int repeats_;
};

// The window kind's creator, as the factory calls it: P1 the repeats (1
// when 0), P2 the page (1 when 0), P3 the venue (1 when 0).
TFormMDITmpl* CreateExampleWindow(const TWindowServices& services, const TParam& parameters);
