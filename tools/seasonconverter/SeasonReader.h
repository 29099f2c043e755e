#pragma once

#include "Season.h"

#include <optional>
#include <QString>

// Reads a plain-text season of results ("= Title 2015/16", "Matchday N"
// headings, dates, and games written either "Home v Away  h-a (ht)" or
// "Home  h-a (ht)  Away"). UTF-8, CRLF or LF lines.
class TSeasonReader {
public:
    std::optional<TSeason> Read(const QString& path);
    const QString& ErrorText() const { return error_; }

private:
    bool ReadLine(const QString& line);
    std::optional<TSeason> Fail(const QString& text);

    TSeason season_;
    int matchday_ = 0;
    QDate date_;
    QString error_;
};
