// Pages draw outside text (names, organisations, catalogue and knowledge-base texts,
// addresses) through the game's own text components, which draw plain text. Qt's Text and
// Label guess the format and would draw markup in such text and load the pictures it names,
// so they appear only inside those components and where a prepared e-mail body is drawn.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Exception {
    QString file; // relative to src/qml
    QString use; // what may stand there
    int count;
};

// Each file that may hold a Qt text element or a format other than plain, and how many.
const QList<Exception> exceptions {
    { QStringLiteral("components/PlainText.qml"), QStringLiteral("element"), 1 },
    { QStringLiteral("components/PlainLabel.qml"), QStringLiteral("element"), 1 },
    // The e-mail body, prepared by EmailHtml so that nothing in it can load anything.
    { QStringLiteral("components/EmailView.qml"), QStringLiteral("element"), 1 },
    { QStringLiteral("components/EmailView.qml"), QStringLiteral("format"), 1 },
};

int allowed(const QString &file, const QString &use)
{
    for (const Exception &e : exceptions)
        if (e.file == file && e.use == use)
            return e.count;
    return 0;
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT
private slots:
    void qtTextElementsOnlyInTheGamesComponents();
};

void TestPlainText::qtTextElementsOnlyInTheGamesComponents()
{
    // An element opens with its type name and a brace: "Text {", "contentItem: Label {".
    // (Qt 6's editors, TextEdit and TextArea, are plain unless told otherwise.)
    static const QRegularExpression element(QStringLiteral("(?<![\\w.])(Text|Label)\\s*\\{"));
    static const QRegularExpression format(QStringLiteral("textFormat\\s*:\\s*+(?!(Text|TextEdit)\\.PlainText\\b)"));
    const QString root = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/src/qml/");
    QStringList found;
    int files = 0;
    QDirIterator it(root, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = path.mid(root.size());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        // Comments may name the elements.
        text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
        ++files;
        const qsizetype elements = text.count(element);
        const qsizetype formats = text.count(format);
        if (elements != allowed(file, QStringLiteral("element")))
            found << QStringLiteral("%1: %2 Qt text elements").arg(file).arg(elements);
        if (formats != allowed(file, QStringLiteral("format")))
            found << QStringLiteral("%1: %2 formats other than plain").arg(file).arg(formats);
    }
    QVERIFY(files > 40);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestPlainText)
#include "tst_plain_text.moc"
