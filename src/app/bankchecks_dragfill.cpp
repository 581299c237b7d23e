/*
 * Validates the table rows behind drag-and-drop (DT, DT1), fill-in (F1, F2) and matching (D)
 * questions. readRows loads each tables/<Table>.tsv into Rows keyed by lower-cased column name,
 * and byQuestion groups them by question id. checkDragFill first refuses rows tied to a question
 * of another type, then walks the questions and passes each one's rows to the Checker helpers.
 * Checker only collects messages in its errors list, and no check stops the others.
 */
#include "app/bankchecks_dragfill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace bank {
namespace {

struct Row {
    QString where;   // "tables/X.tsv:line"
    QHash<QString, QString> cells;   // by lower-case column name

    // Lower-cases the requested name to match the lower-cased header, so "QId" and "QID" name the
    // same column; a column missing from the header or from a short row reads as empty.
    QString text(const char *column) const { return cells.value(QString::fromLatin1(column).toLower()); }
    // Empty or non-numeric cells read as 0, which the checks take as hidden, no key or question 0.
    int number(const char *column) const { return text(column).toInt(); }
};

// The rows of tables/<table>.tsv in file order; an absent file has none.
QList<Row> readRows(const QString &bankDir, const QString &table)
{
    QList<Row> rows;
    QFile f(QDir(bankDir).filePath(QStringLiteral("tables/%1.tsv").arg(table)));
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    QString text = QString::fromUtf8(f.readAll());
    // Without this, files with CRLF endings would leave a '\r' on the last cell of every line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return rows;
    QStringList columns;
    for (const QString &c : lines.first().split(QLatin1Char('\t')))
        columns << c.trimmed().toLower();
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty() || lines.at(i).startsWith(QLatin1Char('#')))
            continue;
        Row row;
        row.where = QStringLiteral("tables/%1.tsv:%2").arg(table).arg(i + 1);
        const QStringList cells = lines.at(i).split(QLatin1Char('\t'));
        // Cells past the header are dropped, missing trailing cells stay absent, and a cell of
        // exactly \N becomes an empty string.
        for (int c = 0; c < columns.size() && c < cells.size(); ++c)
            row.cells.insert(columns.at(c), cells.at(c) == QLatin1String("\\N") ? QString() : cells.at(c));
        rows << row;
    }
    return rows;
}

// Groups rows by the number in column, keeping file order within each group; a row with an empty
// or non-numeric id lands under 0, and every group holds at least one row.
QMap<int, QList<Row>> byQuestion(const QList<Row> &rows, const char *column)
{
    QMap<int, QList<Row>> out;
    for (const Row &r : rows)
        out[r.number(column)] << r;
    return out;
}

// Counts non-overlapping runs of 15 asterisks after joining the lines with spaces, so a marker
// split across two lines is not found and a run of 30 asterisks counts as 2.
int countMarkers(const QStringList &text)
{
    const QString marker = QStringLiteral("***************");
    const QString all = text.join(QLatin1Char(' '));
    int n = 0;
    for (int at = all.indexOf(marker); at >= 0; at = all.indexOf(marker, at + marker.size()))
        ++n;
    return n;
}

class Checker {
public:
    Checker(const QString &bankDir, const QString &pictureRoot) : m_bankDir(bankDir), m_pictureRoot(pictureRoot) {}

    QStringList errors;

    // Reports each id whose rows sit in a table not allowed for its type; an id with no parsed
    // question has an empty type and is reported too. The message cites the group's first row,
    // which always exists.
    void rowsBelongTo(const QMap<int, QList<Row>> &rows, const QHash<int, QString> &types, const QStringList &allowed)
    {
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            if (!allowed.contains(types.value(it.key())))
                errors << QStringLiteral("%1: question %2 is not a question of type %3")
                              .arg(it.value().first().where)
                              .arg(it.key())
                              .arg(allowed.join(QStringLiteral(" or ")));
    }

    // Visible answer rows numbered 1..n in file order, n <= 12; returns n.
    int visibleRows(const Question &q, const QList<Row> &rows, const char *visibleColumn)
    {
        int n = 0;
        for (const Row &r : rows) {
            // Hidden rows are skipped without advancing n. Example: visible rows with AnsSrNo 1,
            // 2, 4 give the error "visible row 3 has AnsSrNo 4" at the third.
            if (r.number(visibleColumn) != 1)
                continue;
            ++n;
            if (r.number("AnsSrNo") != n)
                errors << QStringLiteral("%1: question %2: visible row %3 has AnsSrNo %4; visible rows are numbered 1, 2, ... "
                                         "without a gap")
                              .arg(r.where).arg(q.qid).arg(n).arg(r.number("AnsSrNo"));
            // Testing for exactly 13 reports the overflow once while n keeps counting.
            if (n == 13)
                errors << QStringLiteral("%1: question %2: more than 12 visible rows").arg(r.where).arg(q.qid);
        }
        return n;
    }

    void keys(const Question &q, const QList<Row> &rows, int places)
    {
        for (const Row &r : rows) {
            const int cor = r.number("Dispcoranssrno");
            // 0 marks a row that is no key; any other value must sit on a visible row, equal its
            // own AnsSrNo and not exceed places, so with places 2 a key of 3 is refused.
            if (cor == 0)
                continue;
            if (r.number("AnsCtlVisible") != 1 || cor != r.number("AnsSrNo") || cor > places)
                errors << QStringLiteral("%1: question %2: Dispcoranssrno %3 must equal the AnsSrNo of a visible row "
                                         "and name one of the %4 places")
                              .arg(r.where).arg(q.qid).arg(cor).arg(places);
        }
    }

    // One picture row naming a picture that exists, and one visible "PictureBox" row; returns the visible rows of `type`.
    int picture(const Question &q, const QList<Row> &paths, const QList<Row> &layout, const QString &type)
    {
        // With no image-path row or several, the picture name is not checked.
        if (paths.size() != 1) {
            errors << QStringLiteral("%1: question %2: needs one Type1ImagePath row, has %3").arg(q.source).arg(q.qid).arg(paths.size());
        } else {
            const QString path = paths.first().text("ImgPathType1");
            if (path.trimmed().isEmpty() || !QFileInfo::exists(QDir(m_pictureRoot).filePath(path)))
                errors << QStringLiteral("%1: question %2: picture %3 not found").arg(paths.first().where).arg(q.qid).arg(path);
        }
        int boxes = 0, pictures = 0;
        for (const Row &r : layout) {
            if (r.number("CtlVisible") != 1)
                continue;
            // Type names compare without case. Because ++boxes sits after the type test in the &&,
            // only rows of type are counted, and only the 13th raises the error.
            if (r.text("Ctltype").compare(QStringLiteral("PictureBox"), Qt::CaseInsensitive) == 0)
                ++pictures;
            else if (r.text("Ctltype").compare(type, Qt::CaseInsensitive) == 0 && ++boxes == 13)
                errors << QStringLiteral("%1: question %2: more than 12 %3 rows").arg(r.where).arg(q.qid).arg(type);
        }
        if (pictures != 1)
            errors << QStringLiteral("%1: question %2: needs one visible PictureBox layout row, has %3")
                          .arg(q.source).arg(q.qid).arg(pictures);
        // The full count is returned, even past 12.
        return boxes;
    }

private:
    QString m_bankDir;
    QString m_pictureRoot;
};

} // namespace

QStringList checkDragFill(const QList<Question> &questions, const QString &bankDir, const QString &pictureRoot)
{
    Checker check(bankDir, pictureRoot);
    // With duplicate ids, the later question's type wins.
    QHash<int, QString> types;
    for (const Question &q : questions)
        types.insert(q.qid, q.type);

    // Each table is read once; QID and QId name the same column through the lower-cased lookup.
    const auto dt = byQuestion(readRows(bankDir, QStringLiteral("dragdroptype")), "QID");
    const auto dt1 = byQuestion(readRows(bankDir, QStringLiteral("DragDropType1")), "QID");
    const auto coordinates = byQuestion(readRows(bankDir, QStringLiteral("Coordinates")), "QID");
    const auto paths = byQuestion(readRows(bankDir, QStringLiteral("Type1ImagePath")), "QID");
    const auto f1 = byQuestion(readRows(bankDir, QStringLiteral("FillNBlankType1")), "QId");
    const auto f2 = byQuestion(readRows(bankDir, QStringLiteral("FillNBlankType2")), "QId");
    const auto coordinates1 = byQuestion(readRows(bankDir, QStringLiteral("Coordinates1")), "QId");
    const QList<Row> matchingRows = readRows(bankDir, QStringLiteral("DragNDrop"));
    const auto matching = byQuestion(matchingRows, "QId");

    const QString dtCode = QStringLiteral("DT"), dt1Code = QStringLiteral("DT1"), f1Code = QStringLiteral("F1"),
                  f2Code = QStringLiteral("F2"), dCode = QStringLiteral("D");
    check.rowsBelongTo(dt, types, {dtCode});
    check.rowsBelongTo(dt1, types, {dt1Code});
    check.rowsBelongTo(coordinates, types, {dt1Code});
    check.rowsBelongTo(paths, types, {dt1Code, f2Code});
    check.rowsBelongTo(f1, types, {f1Code});
    check.rowsBelongTo(f2, types, {f2Code});
    check.rowsBelongTo(coordinates1, types, {f2Code});
    check.rowsBelongTo(matching, types, {dCode});

    // Index must be unique over the whole DragNDrop table, not per question; rows with an empty
    // Index all read 0 and clash.
    QSet<int> indexes;
    for (const Row &r : matchingRows) {
        if (indexes.contains(r.number("Index")))
            check.errors << QStringLiteral("%1: Index %2 used twice").arg(r.where).arg(r.number("Index"));
        indexes.insert(r.number("Index"));
    }

    // Questions of other types are passed over.
    for (const Question &q : questions) {
        if (q.type == dtCode) {
            const int places = countMarkers(q.text);
            const int n = check.visibleRows(q, dt.value(q.qid), "AnsCtlVisible");
            if (places == 0)
                check.errors << QStringLiteral("%1: question %2: the text has no blank").arg(q.source).arg(q.qid);
            // Visible rows may outnumber the blanks but not fall short: 3 blanks with 2 visible
            // rows are refused.
            if (n < places)
                check.errors << QStringLiteral("%1: question %2: %3 blanks but %4 visible rows").arg(q.source).arg(q.qid).arg(places).arg(n);
            check.keys(q, dt.value(q.qid), places);
        } else if (q.type == dt1Code) {
            // The places of a DT1 question are the visible Label rows of Coordinates.
            const int places = check.picture(q, paths.value(q.qid), coordinates.value(q.qid), QStringLiteral("Label"));
            const int n = check.visibleRows(q, dt1.value(q.qid), "AnsCtlVisible");
            if (places == 0 || n < places)
                check.errors << QStringLiteral("%1: question %2: %3 places but %4 visible rows").arg(q.source).arg(q.qid).arg(places).arg(n);
            check.keys(q, dt1.value(q.qid), places);
        } else if (q.type == f1Code) {
            const int blanks = countMarkers(q.text);
            const int n = check.visibleRows(q, f1.value(q.qid), "AnsCtlVisible");
            if (blanks == 0 || n != blanks)
                check.errors << QStringLiteral("%1: question %2: %3 blanks but %4 visible rows").arg(q.source).arg(q.qid).arg(blanks).arg(n);
        } else if (q.type == f2Code) {
            const int boxes = check.picture(q, paths.value(q.qid), coordinates1.value(q.qid), QStringLiteral("TextBox"));
            // F2 rows mark visibility in CtlVisible rather than AnsCtlVisible.
            const int n = check.visibleRows(q, f2.value(q.qid), "CtlVisible");
            if (boxes == 0 || n != boxes)
                check.errors << QStringLiteral("%1: question %2: %3 boxes but %4 visible rows").arg(q.source).arg(q.qid).arg(boxes).arg(n);
        } else if (q.type == dCode) {
            const QList<Row> rows = matching.value(q.qid);
            if (rows.isEmpty())
                check.errors << QStringLiteral("%1: question %2: a matching question needs at least one row").arg(q.source).arg(q.qid);
            // Answers must differ within one question; two empty answers count as equal.
            QSet<QString> answers;
            for (const Row &r : rows)
                if (answers.contains(r.text("Answer")))
                    check.errors << QStringLiteral("%1: question %2: answer \"%3\" given twice").arg(r.where).arg(q.qid).arg(r.text("Answer"));
                else
                    answers.insert(r.text("Answer"));
        }
    }
    return check.errors;
}

} // namespace bank
