// Redraws the pictures of the drag-onto-picture and fill-in-picture questions of the
// sample bank (dragfill/*.png) and prints the layout rows that go with them (places and
// boxes in twips, 15 to a pixel, for tables/Coordinates.tsv and tables/Coordinates1.tsv).
// Built by hand, not by the project:
//   g++ -std=c++20 -fPIC draw_dragfill.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_dragfill
//   QT_QPA_PLATFORM=offscreen /tmp/draw_dragfill data/pictures/dragfill
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {

// Width of every picture in pixels. The PictureBox row gives it as 420 × 15 = 6300 twips.
constexpr int W = 420;
// Set in main before any picture is finished, because finish saves into this folder.
QString g_out;

// A place or box in picture pixels. finish prints it multiplied by 15.
struct Zone {
    int x, y, w, h;
};

// Each Picture paints on its own image, through a painter bound to that image at construction.
// finish ends the painter and saves, so it must be the last call on a Picture.
class Picture {
public:
    // m_p is built on m_image, which works because m_image is declared, and so constructed, before
    // m_p.
    explicit Picture(int height = 200) : m_h(height), m_image(W, height, QImage::Format_RGB32), m_p(&m_image)
    {
        m_image.fill(Qt::white);
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
        // A one-pixel grey frame inset from the edges. For the default 420 × 200 picture it runs
        // from 3,3 to 415,195.
        m_p.drawRect(3, 3, W - 8, m_h - 8);
    }
    void text(int x, int y, const QString &s, int size = 13, bool bold = false, Qt::Alignment align = Qt::AlignLeft)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(size);
        f.setBold(bold);
        m_p.setFont(f);
        m_p.setPen(Qt::black);
        const int width = QFontMetrics(f).horizontalAdvance(s);
        // y is the text baseline. Only the exact values AlignHCenter and AlignRight move the text.
        // For example, a 60-pixel-wide string centred at x = 210 starts at 180, and any other
        // alignment draws from x.
        const int left = align == Qt::AlignHCenter ? x - width / 2 : align == Qt::AlignRight ? x - width : x;
        m_p.drawText(left, y, s);
    }
    void box(int x, int y, int w, int h, QColor fill = QColor(0xd6, 0xe6, 0xf7), const QString &label = QString())
    {
        m_p.setPen(QPen(Qt::black, 2));
        m_p.setBrush(fill);
        m_p.drawRect(x, y, w, h);
        // The label's baseline sits 5 pixels below the box's middle, so the letters look
        // vertically centred. For example, a 26-pixel box at y = 10 gets its baseline at 28.
        if (!label.isEmpty())
            text(x + w / 2, y + h / 2 + 5, label, 13, true, Qt::AlignHCenter);
    }
    void line(int x1, int y1, int x2, int y2, int width = 2)
    {
        m_p.setPen(QPen(Qt::black, width));
        m_p.drawLine(x1, y1, x2, y2);
    }
    void ellipse(int cx, int cy, int rx, int ry, QColor fill)
    {
        m_p.setPen(QPen(Qt::black, 2));
        m_p.setBrush(fill);
        m_p.drawEllipse(QPoint(cx, cy), rx, ry);
    }
    // Saves the picture with its places (dashed outlines) and prints their layout rows.
    void finish(const char *name, int qid, const char *kind, const QList<Zone> &zones)
    {
        // Places are filled white, so they cover whatever was drawn under them.
        for (const Zone &z : zones) {
            m_p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine));
            m_p.setBrush(Qt::white);
            m_p.drawRect(z.x, z.y, z.w, z.h);
        }
        // The painter must end before the image is saved.
        m_p.end();
        m_image.save(QDir(g_out).filePath(QString::fromLatin1(name)), "PNG");
        for (const Zone &z : zones)
            std::printf("%d\t%s\t1\t%d\t%d\t%d\t%d\n", qid, kind, z.x * 15, z.y * 15, z.w * 15, z.h * 15);
        // Closes the rows with the picture's own box at 0,0. For a 150-pixel-high picture it
        // prints 6300 by 2250.
        std::printf("%d\tPictureBox\t1\t0\t0\t%d\t%d\n", qid, W * 15, m_h * 15);
    }

private:
    int m_h;
    QImage m_image;
    QPainter m_p;
};

const QColor grey(0xe8, 0xe8, 0xe8), yellow(0xf2, 0xf2, 0xd0), green(0xee, 0xf6, 0xee), red(0xf7, 0xd6, 0xd6);
QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The output folder is the first argument, or "dragfill" relative to the working folder when
    // none is given.
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dragfill");
    QDir().mkpath(g_out);

    {   // Drag onto a picture: the places are Label rows. These pictures are lower, so
        // that the question, the picture and its places fit the panel without scrolling.
        Picture p(150);
        QList<Zone> z;
        const char *layers[] = {"Layer 7", "Layer 4", "Layer 3", "Layer 2"};
        // Layer boxes stand 34 pixels apart. Each connector ends at x = 170, where its place
        // begins, and at y = 23 + 34i, which is the middle of the place (12 + 34i plus half of
        // 22).
        for (int i = 0; i < 4; ++i) {
            p.box(30, 10 + 34 * i, 110, 26, grey, s(layers[i]));
            p.line(140, 23 + 34 * i, 170, 23 + 34 * i);
            z.append({170, 12 + 34 * i, 150, 22});
        }
        p.finish("dt1-osi.png", 311, "Label", z);
    }
    {
        Picture p(150);
        p.line(110, 33, 310, 33);
        p.line(70, 51, 70, 105);
        p.box(30, 15, 80, 36, QColor(0xd6, 0xe6, 0xf7), s("SW1"));
        p.box(310, 15, 80, 36, QColor(0xd6, 0xe6, 0xf7), s("SW2"));
        p.box(40, 105, 60, 32, yellow, s("PC1"));
        p.text(210, 27, s("VLANs 10, 20"), 11, false, Qt::AlignHCenter);
        p.text(110, 110, s("VLAN 10"), 11);
        p.finish("dt1-switching.png", 312, "Label", {{150, 40, 120, 22}, {85, 70, 120, 22}});
    }
    {
        Picture p(150);
        p.box(30, 55, 360, 30);
        p.text(210, 75, s("10.1.1.0/24"), 13, true, Qt::AlignHCenter);
        p.line(32, 85, 32, 100);
        p.line(50, 85, 50, 100);
        p.line(388, 85, 388, 100);
        p.text(30, 45, s("Network"), 11);
        p.text(150, 45, s("First usable host"), 11);
        p.text(390, 45, s("Broadcast"), 11, false, Qt::AlignRight);
        p.finish("dt1-subnet.png", 313, "Label", {{20, 105, 110, 22}, {150, 105, 110, 22}, {290, 105, 110, 22}});
    }
    {
        Picture p(150);
        p.line(100, 40, 190, 40);
        p.line(250, 40, 330, 40);
        p.box(30, 22, 70, 36, yellow, s("PC"));
        p.box(190, 22, 60, 36, QColor(0xd6, 0xe6, 0xf7), s("R1"));
        p.ellipse(370, 40, 40, 22, green);
        p.text(370, 45, s("Internet"), 12, true, Qt::AlignHCenter);
        p.text(65, 76, s("192.168.1.10"), 11, false, Qt::AlignHCenter);
        p.text(220, 76, s("203.0.113.5"), 11, false, Qt::AlignHCenter);
        p.text(220, 16, s("NAT"), 11, false, Qt::AlignHCenter);
        p.finish("dt1-nat.png", 314, "Label", {{10, 90, 120, 22}, {160, 90, 120, 22}});
    }
    {
        Picture p(150);
        p.line(140, 38, 180, 38);
        p.line(240, 38, 280, 38);
        p.line(210, 56, 210, 100);
        p.box(180, 20, 60, 36, red, s("FW"));
        p.box(40, 20, 100, 36, yellow, s("Users"));
        p.box(280, 20, 100, 36, green, s("Internet"));
        p.box(160, 100, 100, 32, grey, s("Web server"));
        p.finish("dt1-firewall.png", 315, "Label", {{30, 65, 120, 22}, {270, 65, 120, 22}, {280, 105, 120, 22}});
    }
    {
        Picture p(150);
        p.line(100, 38, 170, 38);
        p.line(250, 38, 320, 38);
        p.box(30, 20, 70, 36, QColor(0xd6, 0xe6, 0xf7), s("AP"));
        p.box(170, 20, 80, 36, grey, s("Switch"));
        p.box(320, 20, 70, 36, QColor(0xd6, 0xe6, 0xf7), s("?"));
        p.text(210, 125, s("CAPWAP tunnel from the AP to the controller"), 11, false, Qt::AlignHCenter);
        p.finish("dt1-wireless.png", 316, "Label", {{10, 70, 120, 22}, {290, 70, 120, 22}});
    }

    {   // Fill in on a picture: the boxes are TextBox rows.
        Picture p;
        p.box(170, 70, 80, 40, QColor(0xd6, 0xe6, 0xf7), s("R1"));
        p.line(90, 90, 170, 90);
        p.line(250, 90, 330, 90);
        p.text(70, 60, s("LAN 10.0.0.0/26"), 11, false, Qt::AlignHCenter);
        p.text(350, 60, s("WAN 172.16.0.0/30"), 11, false, Qt::AlignHCenter);
        p.text(20, 140, s("Mask:"), 12);
        p.text(250, 140, s("Mask:"), 12);
        p.finish("f2-masks.png", 321, "TextBox", {{70, 122, 140, 25}, {300, 122, 110, 25}});
    }
    {
        Picture p;
        p.text(40, 30, s("Service"), 13, true);
        p.text(240, 30, s("TCP port"), 13, true);
        p.line(30, 40, 390, 40, 1);
        const char *services[] = {"HTTPS", "SSH", "DNS zone transfer"};
        QList<Zone> z;
        // Rows are 45 pixels apart. Each box spans 57 + 45i to 82 + 45i, so the service name's
        // baseline at 75 + 45i sits inside it.
        for (int i = 0; i < 3; ++i) {
            p.text(40, 75 + 45 * i, s(services[i]), 13);
            z.append({240, 57 + 45 * i, 110, 25});
        }
        p.finish("f2-ports.png", 322, "TextBox", z);
    }
    {
        Picture p;
        p.text(20, 50, s("2001:0db8:0000:0000:0000:0000:0000:0001"), 14, true);
        p.text(20, 110, s("Shortest form:"), 13);
        p.finish("f2-ipv6.png", 323, "TextBox", {{140, 92, 200, 25}});
    }
    {
        Picture p;
        p.box(20, 40, 160, 40, grey, s("TPID 16 bits"));
        p.box(180, 40, 60, 40, grey, s("PCP"));
        p.box(240, 40, 50, 40, grey, s("DEI 1"));
        p.box(290, 40, 110, 40, grey, s("VID"));
        p.text(20, 128, s("Bits:"), 12);
        p.finish("f2-dot1q.png", 324, "TextBox", {{185, 110, 50, 25}, {300, 110, 90, 25}});
    }
    {
        Picture p;
        p.box(20, 20, 80, 36, yellow, s("Client"));
        p.box(320, 20, 80, 36, QColor(0xd6, 0xe6, 0xf7), s("Server"));
        p.line(60, 56, 60, 190);
        p.line(360, 56, 360, 190);
        QList<Zone> z;
        for (int i = 0; i < 4; ++i) {
            const int y = 75 + 32 * i;
            p.line(60, y, 360, y);
            // Arrows alternate direction. Even rows point right, to the server line at x = 360,
            // and odd rows point left, to the client line at x = 60. Each head is two 10-pixel
            // strokes meeting at the tip.
            const bool toServer = i % 2 == 0;
            p.line(toServer ? 350 : 70, y - 5, toServer ? 360 : 60, y);
            p.line(toServer ? 350 : 70, y + 5, toServer ? 360 : 60, y);
            z.append({150, 62 + 32 * i, 120, 25});
        }
        p.finish("f2-dhcp.png", 325, "TextBox", z);
    }
    {
        Picture p;
        p.text(20, 30, s("2.4 GHz band, channels 1 to 11 (20 MHz wide)"), 12);
        // Ticks stand 36 pixels apart from x = 30, so channel 11 lands at 30 + 360 = 390, still
        // inside the 420-pixel width.
        for (int i = 0; i < 11; ++i) {
            p.line(30 + 36 * i, 60, 30 + 36 * i, 80, 1);
            p.text(30 + 36 * i, 95, QString::number(i + 1), 10, false, Qt::AlignHCenter);
        }
        p.text(20, 135, s("Non-overlapping:"), 12);
        p.finish("f2-channels.png", 326, "TextBox", {{150, 117, 60, 25}, {220, 117, 60, 25}, {290, 117, 60, 25}});
    }
    return 0;
}
