#pragma once

// The degree-symbol grid: the 360 degrees of the zodiac as twelve rows of thirty buttons, each
// with the glyph of its ruler in the magi's cycle; a click shows the degree's text from the
// degree-symbol file, which the user supplies in the application folder. One window.

#include "tables/common/TableWindow.h"

#include <vector>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tables {

class MagStar : public TableWindow {
    Q_OBJECT
public:
    MagStar();
    ~MagStar() override;

    // The single window, loaded on first use.
    static MagStar& Instance();

    void btnGr_Click(int degree);
    void picCopy_Click();
    void picCut_Click();
    void picExit_Click();

    // The logical caption of degree button d (a glyph letter) and of column header c.
    QString DegreeCaption(int degree) const;
    QString HeaderCaption(int column) const;
    QPushButton* DegreeButton(int degree) const { return btnGr_[static_cast<std::size_t>(degree)]; }

    QPlainTextEdit* txtDegree = nullptr;
    QToolButton* picCopy = nullptr;
    QToolButton* picCut = nullptr;
    QToolButton* picExit = nullptr;

private:
    void BuildGrid();

    std::vector<QPushButton*> btnNumGrad_;
    std::vector<QPushButton*> btnGr_;
    std::vector<QString> letters_;
};

} // namespace tables
