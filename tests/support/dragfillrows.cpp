/*
 * Writes question rows straight into a TestDb bank for the drag, fill-in, layout, picture and
 * matching tables, and hosts one question panel in a bare widget. The row helpers only insert:
 * each binds the given values plus fixed starting values for the selection columns. PanelHarness
 * builds the panel for a type code into its own area, with itself as host, and then show() and
 * leave() make the calls that come when a question appears and when the candidate moves on.
 */
#include "support/dragfillrows.h"

#include "logic/session.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "platform/units.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace testing {

// Example: answers {A, B, C} with places 2 give rows (1, A, 1), (2, B, 2) and (3, C, 0), all
// visible; a places value above the answer count gives every answer a place.
QList<DragRow> dragRows(const QStringList &answers, int places)
{
    QList<DragRow> rows;
    for (int i = 0; i < answers.size(); ++i)
        rows.append({i + 1, answers.at(i), i < places ? i + 1 : 0, 1});
    return rows;
}

void addDragRows(TestDb &bank, const QString &table, int qid, const QList<DragRow> &rows)
{
    for (const DragRow &r : rows)
        bank.exec(QStringLiteral("INSERT INTO %1 (QID, AnsSrNo, Answer, AnsRnd, AnsSel, Dispcoranssrno, AnsCtlVisible) "
                                 "VALUES (?, ?, ?, 0, 0, ?, ?)")
                      .arg(table),
                  {qid, r.srNo, r.answer, r.dispCor, r.visible});
}

void addFillRows(TestDb &bank, const QString &table, int qid, const QStringList &answers)
{
    // Only the exact name FillNBlankType1 uses AnsCtlVisible; any other table name gets
    // CtlVisible. Every row starts visible with AnsSel NULL.
    const QString visible = table == QLatin1String("FillNBlankType1") ? QStringLiteral("AnsCtlVisible")
                                                                       : QStringLiteral("CtlVisible");
    for (int i = 0; i < answers.size(); ++i)
        bank.exec(QStringLiteral("INSERT INTO %1 (QId, AnsSrNo, Answer, AnsSel, %2) VALUES (?, ?, ?, NULL, 1)")
                      .arg(table, visible),
                  {qid, i + 1, answers.at(i)});
}

void addLayout(TestDb &bank, const QString &table, int qid, const QString &type, int left, int top, int width,
               int height, int visible)
{
    bank.exec(QStringLiteral("INSERT INTO %1 (QID, Ctltype, CtlVisible, CtlLeft, CtlTop, CtlWidth, CtlHeight) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)")
                  .arg(table),
              {qid, type, visible, left, top, width, height});
}

// The picture goes under the bank's folder at `relative`, with missing folders made first; the
// table keeps only the relative path.
void addPicture(TestDb &bank, int qid, const QString &relative, int width, int height)
{
    const QString file = QDir(bank.folder()).filePath(relative);
    QDir().mkpath(QFileInfo(file).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xe0, 0xf0, 0xff));
    QPainter painter(&image);
    painter.drawRect(5, 5, width - 10, height - 10);
    painter.end();
    image.save(file, "PNG");
    bank.exec(QStringLiteral("INSERT INTO Type1ImagePath (QID, ImgPathType1) VALUES (?, ?)"), {qid, relative});
}

// Index is not taken from the database: rows get firstIndex, firstIndex + 1 and so on, so the
// caller chooses where the numbering starts.
void addMatching(TestDb &bank, int qid, const QList<QPair<QString, QString>> &pairs, int firstIndex)
{
    int index = firstIndex;
    for (const auto &p : pairs)
        bank.exec(QStringLiteral("INSERT INTO DragNDrop (\"Index\", QId, Question, Answer, AnsSel, AnsRand) "
                                 "VALUES (?, ?, ?, ?, 0, 0)"),
                  {index++, qid, p.first, p.second});
}

QList<int> ascending(QList<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

void putInExam(TestDb &bank, const QList<int> &qids)
{
    for (int q : qids)
        addToExam(bank, q);
}

// Both registries are filled before createPanel, which may still give no panel; the area is then
// shown empty. The area is sized at 12135 by 7200 twips, converted to pixels.
PanelHarness::PanelHarness(const QString &code)
{
    logic::registerBuiltInTypeLogic();
    questiontypes::registerBuiltInPanels();
    m_area = std::make_unique<QWidget>();
    m_area->setObjectName(QStringLiteral("area"));
    m_area->resize(twips::toPx(12135), twips::toPx(7200));
    m_panel = questiontypes::createPanel(code);
    if (m_panel)
        m_panel->build(m_area.get(), this);
    m_area->show();
}

// Drops the panel while the area it was built into still exists.
PanelHarness::~PanelHarness()
{
    m_panel.reset();
}

// Needs a panel for the code given to the constructor. A question missing from Questions shows
// with empty text, and the session's current question is set before display.
void PanelHarness::show(int qid, bool savedResult, bool gradeReview)
{
    questiontypes::QuestionView view;
    view.qid = qid;
    view.savedResult = savedResult;
    view.gradeReview = gradeReview;
    db::Recordset rs(QStringLiteral("SELECT QName FROM Questions WHERE QId = ?"), {qid});
    view.text = rs.eof() ? QString() : rs.textField(0);
    logic::session().gintCurQId = qid;
    m_panel->hideFrames();
    m_panel->display(view);
}

// The scroll is reset before saving, and the frames are hidden last.
void PanelHarness::leave()
{
    m_panel->resetScroll(questiontypes::ScrollReset::Move);
    m_panel->save();
    m_panel->clear();
    m_panel->hideFrames();
}

} // namespace testing
