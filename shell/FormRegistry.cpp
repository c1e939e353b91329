#include "shell/FormRegistry.h"

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

std::vector<FormRecord>& Records()
{
    static std::vector<FormRecord> records;
    return records;
}

} // namespace

void RegisterForm(FormRecord record)
{
    const QString name = QString::fromLatin1(record.form);
    if (record.command)
        SetCommand(name, record.open);
    if (record.pictureCode != 0)
        RegisterChartWindow(
            record.chartKind, record.pictureCode, [open = record.open] { open({}); });
    std::vector<FormRecord>& records = Records();
    const auto same = std::find_if(records.begin(), records.end(),
        [&record](const FormRecord& r) { return std::strcmp(r.form, record.form) == 0; });
    if (same != records.end())
        *same = std::move(record);
    else
        records.push_back(std::move(record));
}

const std::vector<FormRecord>& RegisteredForms()
{
    return Records();
}

const FormRecord* FindForm(const QString& form)
{
    for (const FormRecord& r : Records())
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

void ClearFormsForTests()
{
    Records().clear();
}

} // namespace shell
