// Build tool: writes the delivered question bank from the readable sources.
// Usage: bankbuild <schema.sql> <bank folder> <picture folder> <output file>
#include "app/bankbuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 5) {
        err << "usage: bankbuild <schema.sql> <bank folder> <picture folder> <output file>\n";
        return 2;
    }
    QFile schema(args.at(1));
    if (!schema.open(QIODevice::ReadOnly)) {
        err << args.at(1) << ": cannot be read\n";
        return 1;
    }
    const bank::Result r = bank::build(QString::fromUtf8(schema.readAll()), args.at(2), args.at(3), args.at(4));
    for (const QString &e : r.errors)
        err << e << '\n';
    if (!r.ok)
        return 1;
    QTextStream(stdout) << args.at(4) << ": " << r.questions << " questions\n";
    return 0;
}
