#pragma once

// Reads a table window's cells against what they should show and keeps one line per cell that
// differs, so that a window showing a value in the wrong place fails with a short list naming
// the cells rather than with hundreds of separate failures.

#include "tables/common/TableWindow.h"

#include <QString>
#include <QStringList>

#include <string>

class ShownCells {
public:
    explicit ShownCells(const tables::TableWindow& window)
        : window_(window)
    {
    }

    void Text(const QString& array, int index, const QString& expected)
    {
        if (!window_.HasCell(array, index)) {
            Differs(array, index, QStringLiteral("no cell"), expected);
            return;
        }
        const QString shown = window_.Text(array, index);
        if (shown != expected)
            Differs(array, index, Quoted(shown), Quoted(expected));
    }
    void Color(const QString& array, int index, platform::Color expected)
    {
        if (!window_.HasCell(array, index))
            return Differs(array, index, QStringLiteral("no cell"), QString::number(expected));
        const platform::Color shown = window_.CellOf(array, index).style.foreColor;
        if (shown != expected)
            Differs(
                array, index, QStringLiteral("colour %1").arg(shown), QString::number(expected));
    }
    void Visible(const QString& array, int index, bool expected)
    {
        if (!window_.HasCell(array, index))
            return Differs(array, index, QStringLiteral("no cell"), QString());
        const bool shown = window_.IsVisible(array, index);
        if (shown != expected)
            Differs(array, index, shown ? QStringLiteral("visible") : QStringLiteral("hidden"),
                expected ? QStringLiteral("visible") : QStringLiteral("hidden"));
    }
    void Absent(const QString& array, int index)
    {
        if (window_.HasCell(array, index))
            Differs(array, index, QStringLiteral("a cell"), QStringLiteral("none"));
    }

    // The cells that differ, one a line; empty when every cell read showed what it should.
    std::string Report() const { return differences_.join(QLatin1Char('\n')).toStdString(); }
    bool Same() const { return differences_.isEmpty(); }

private:
    static QString Quoted(const QString& text)
    {
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    void Differs(const QString& array, int index, const QString& shown, const QString& expected)
    {
        differences_
            << QStringLiteral("%1(%2): %3, expected %4").arg(array).arg(index).arg(shown, expected);
    }

    const tables::TableWindow& window_;
    QStringList differences_;
};
