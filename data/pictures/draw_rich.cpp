// Draws the pictures of the hot-spot questions (hotspot/) and the testlet scenarios
// (scenarios/) of the sample bank. Not part of the build; run it by hand:
//   g++ -std=c++20 -fPIC data/pictures/draw_rich.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_rich
//   QT_QPA_PLATFORM=offscreen /tmp/draw_rich data/pictures
// The hot-spot targets in data/bank/tables/ImgCoord.tsv are the pixel boxes noted
// below times 15 (twips).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// Draws on an image through a painter that is begun in the constructor and ended by save, so save
// must come last. Every outline uses the black 2-pixel pen set here, unless a caller changes the
// pen through p.
struct Canvas {
    QImage image;
    QPainter p;
    // image is declared before p, so it exists when the painter begins on it.
    Canvas(int w, int h) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
    }
    // Takes two corners, not a width and height. The fill is a colour name parsed by QColor, such
    // as "#c9ced6" or "white".
    void rect(int x1, int y1, int x2, int y2, const char *fill)
    {
        p.setBrush(QColor(QString::fromLatin1(fill)));
        p.drawRect(x1, y1, x2 - x1, y2 - y1);
    }
    void line(int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }
    void text(int cx, int cy, int size, const char *t)
    {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), -1));
        QFont f = p.font();
        f.setPixelSize(size);
        p.setFont(f);
        // The text is centred in a box 300 pixels wide and two sizes high, placed around cx,cy, so
        // cx,cy is the text's centre.
        p.drawText(QRect(cx - 150, cy - size, 300, 2 * size), Qt::AlignCenter, QString::fromUtf8(t));
    }
    void box(int cx, int cy, int w, int h, const char *fill, const char *label)
    {
        // cx,cy is the box's centre. For example, box(50, 90, 70, 34) spans 15,73 to 85,107.
        rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill);
        text(cx, cy, 14, label);
    }
    void router(int cx, int cy, const char *label)
    {
        p.setBrush(QColor(0xd6, 0xe6, 0xf7));
        // A circle of radius 28 around the centre. At 250,90 its bounds are 222,62 to 278,118,
        // which is the D1 hot-spot target.
        p.drawEllipse(QPoint(cx, cy), 28, 28);
        text(cx, cy, 14, label);
    }
    void save(const QString &file)
    {
        p.end();
        // The PNG format follows from the file's .png suffix.
        image.save(file);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Pictures go under the first argument, or the working folder when no argument is given.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    out.mkpath(QStringLiteral("hotspot"));
    out.mkpath(QStringLiteral("scenarios"));

    {   // The rear panel of a router; target CONSOLE: 300,70 - 360,110.
        Canvas c(520, 200);
        c.text(260, 24, 14, "Router, rear view");
        c.rect(10, 40, 510, 160, "#c9ced6");
        // Each port rectangle is paired with its label below it by the comma operator. The CONSOLE
        // rectangle, 300,70 to 360,110, is the hot-spot target.
        c.rect(30, 70, 90, 110, "#3a7bd5"), c.text(60, 130, 12, "G0/0");
        c.rect(110, 70, 170, 110, "#3a7bd5"), c.text(140, 130, 12, "G0/1");
        c.rect(190, 70, 280, 110, "#7a7a7a"), c.text(235, 130, 12, "Serial0/0/0");
        c.rect(300, 70, 360, 110, "#5fb0e8"), c.text(330, 130, 12, "CONSOLE");
        c.rect(380, 70, 440, 110, "#e8c15f"), c.text(410, 130, 12, "AUX");
        // The power switch is drawn straight through the painter, with its own dark brush.
        c.p.setBrush(QColor(0x33, 0x33, 0x33));
        c.p.drawEllipse(QPoint(480, 90), 12, 12);
        c.text(480, 130, 12, "Power");
        c.save(out.filePath(QStringLiteral("hotspot/router-rear.png")));
    }
    {   // Two LANs joined by one device; target D1: 222,62 - 278,118.
        Canvas c(500, 180);
        c.line(50, 90, 450, 90);
        c.box(50, 90, 70, 34, "white", "PC-A");
        c.box(140, 90, 70, 34, "#dff0df", "SW1");
        c.router(250, 90, "D1");
        c.box(360, 90, 70, 34, "#dff0df", "SW2");
        c.box(450, 90, 70, 34, "white", "PC-B");
        c.text(95, 150, 12, "10.1.1.0/24");
        c.text(405, 150, 12, "10.1.2.0/24");
        c.save(out.filePath(QStringLiteral("hotspot/two-lans.png")));
    }
    {   // The OSI stack; target Transport: 60,126 - 340,160.
        Canvas c(400, 300);
        const char *layers[] = {"7 Application", "6 Presentation", "5 Session", "4 Transport",
                                "3 Network",     "2 Data link",    "1 Physical"};
        // Layers are 34 pixels high from y = 24. Layer 4, the fourth entry, starts at 24 + 3 × 34
        // = 126 and ends at 160, which matches the Transport target.
        int y = 24;
        for (const char *layer : layers) {
            c.rect(60, y, 340, y + 34, "#f3f0e0");
            c.text(200, y + 17, 15, layer);
            y += 34;
        }
        c.save(out.filePath(QStringLiteral("hotspot/osi-stack.png")));
    }
    {   // The IPv4 header; target Time to Live: 20,100 - 140,130.
        Canvas c(500, 220);
        // Each field is given by its two corners, its fill and its name. The labels are centred
        // between the corners.
        struct F { int x1, y1, x2, y2; const char *fill, *name; };
        const F fields[] = {{20, 20, 80, 50, "#eeeeff", "Version"},           {80, 20, 140, 50, "#eeeeff", "IHL"},
                            {140, 20, 260, 50, "#eeeeff", "DSCP / ECN"},      {260, 20, 480, 50, "#eeeeff", "Total Length"},
                            {20, 50, 260, 80, "#eeeeff", "Identification"},   {260, 50, 320, 80, "#eeeeff", "Flags"},
                            {320, 50, 480, 80, "#eeeeff", "Fragment Offset"}, {20, 100, 140, 130, "#ffddee", "Time to Live"},
                            {140, 100, 260, 130, "#ffddee", "Protocol"},      {260, 100, 480, 130, "#ffddee", "Header Checksum"},
                            {20, 140, 480, 170, "#eeffee", "Source Address"}, {20, 170, 480, 200, "#eeffee", "Destination Address"}};
        for (const F &f : fields) {
            c.rect(f.x1, f.y1, f.x2, f.y2, f.fill);
            c.text((f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2, 11, f.name);
        }
        c.save(out.filePath(QStringLiteral("hotspot/ipv4-header.png")));
    }
    {   // A branch office.
        Canvas c(560, 220);
        c.line(80, 60, 360, 60);
        // Three links fan out from the switch's centre to the three devices below it.
        c.line(360, 60, 300, 160), c.line(360, 60, 420, 160), c.line(360, 60, 500, 160);
        c.p.setBrush(QColor(0xf7, 0xf0, 0xd6));
        c.p.drawEllipse(QPoint(80, 60), 60, 30);
        c.text(80, 60, 13, "ISP");
        c.router(220, 60, "BR1");
        c.box(360, 60, 80, 34, "#dff0df", "SW-BR");
        c.box(300, 160, 70, 30, "white", "PC1"), c.box(420, 160, 70, 30, "white", "PC2");
        c.box(500, 160, 70, 30, "white", "Printer");
        c.text(165, 45, 11, "G0/0 DHCP"), c.text(290, 45, 11, "G0/1 .1");
        c.text(400, 205, 11, "LAN 192.168.20.0/24");
        c.save(out.filePath(QStringLiteral("scenarios/branch-office.png")));
    }
    {   // A campus with two VLANs and trunks.
        Canvas c(560, 220);
        c.line(280, 40, 140, 120), c.line(280, 40, 420, 120);
        c.line(140, 120, 80, 190), c.line(140, 120, 200, 190), c.line(420, 120, 480, 190);
        c.router(280, 40, "CORE");
        c.box(140, 120, 80, 34, "#dff0df", "ACC1"), c.box(420, 120, 80, 34, "#dff0df", "ACC2");
        c.box(80, 190, 70, 28, "white", "VLAN 10"), c.box(200, 190, 70, 28, "white", "VLAN 20");
        c.box(480, 190, 70, 28, "white", "VLAN 10");
        c.text(190, 75, 11, "trunk"), c.text(370, 75, 11, "trunk");
        c.save(out.filePath(QStringLiteral("scenarios/campus-vlans.png")));
    }
    return 0;
}
