// The storage node model: paths, owners, visibility, values and their translations.
#include "storage/field.h"
#include "storage/node.h"
#include "storage/node_path.h"
#include "wire/serialized_exception.h"

#include <QTest>

using namespace tolvex;

class TestToolboxNodes : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a name and an optional path; expected is either the full path the Node builds
    // or the StorageException message its constructor throws.
    void creation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pathArgument"); // null: none given
        QTest::addColumn<QString>("expected"); // the full path, or the error text
        // A path of ":" puts the name directly under the root.
        QTest::newRow("top level under the root") << "Users"
                                                  << ":"
                                                  << ":Users";
        QTest::newRow("deep") << "data"
                              << ":Users:u1:p1"
                              << ":Users:u1:p1:data";
        // Without a path argument, the name itself must be a full path that starts with a colon.
        QTest::newRow("name is the full path") << ":Users:u1" << QString() << ":Users:u1";
        QTest::newRow("root") << ":" << QString() << ":";
        QTest::newRow("colon in a name with a path") << "a:b"
                                                     << ":"
                                                     << "name may not contain a \":\" when providing a name";
        // The path lacks its leading colon, so the joined result Users:x is rejected.
        QTest::newRow("path without a leading colon") << "x"
                                                      << "Users"
                                                      << "illegal name (got Users:x)";
        QTest::newRow("path ending in a colon") << "x"
                                                << ":a:"
                                                << "path must not end with a :";
        QTest::newRow("full path ending in a colon") << ":x:" << QString() << "illegal name (got :x:)";
        QTest::newRow("two colons in a row")
            << ":a::b" << QString() << "path must not contain two : in a row (got :a::b)";
    }
    void creation()
    {
        QFETCH(QString, name);
        QFETCH(QString, pathArgument);
        QFETCH(QString, expected);
        // A null QString in the table becomes nullopt, so the constructor gets no path.
        const std::optional<QString> path = pathArgument.isNull() ? std::nullopt : std::optional<QString>(pathArgument);
        try {
            const Node node(name, QStringLiteral("owner"), path);
            QCOMPARE(node.path(), expected);
            QCOMPARE(node.owner(), QStringLiteral("owner"));
            // A new node with no visibility given is red.
            QCOMPARE(node.visibility(), Visibility::red);
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), expected);
        }
    }

    void ownerWithColonIsRejected()
    {
        try {
            // The temporary is built only so that its constructor throws.
            Node(QStringLiteral(":N"), QStringLiteral("evil:owner")); // NOLINT(bugprone-unused-raii): made to throw
            QFAIL("accepted");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("owner may not contain \":\" character"));
        }
    }

    void derivedPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent"); // null: none
        // parentOf gives the part before the last colon, or ":" for a top-level node; the root has
        // no parent, and a path with no colon gets an empty parent rather than none.
        QTest::newRow("top level") << ":Users"
                                   << "Users"
                                   << ":";
        QTest::newRow("nested") << ":Users:u1"
                                << "u1"
                                << ":Users";
        QTest::newRow("root") << ":"
                              << "" << QString();
        QTest::newRow("no colon") << "abc"
                                  << "abc"
                                  << "";
    }
    void derivedPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QCOMPARE(NodePath::nameOf(path), name);
        const std::optional<QString> got = NodePath::parentOf(path);
        // A missing parent must match a null table entry; an empty parent counts as present.
        QCOMPARE(got.has_value(), !parent.isNull());
        if (got)
            QCOMPARE(*got, parent);
    }

    void visibilityText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Both the stored form with its "Visibility." prefix and the bare name parse; unknown or
        // empty text falls back to red.
        QTest::newRow("stored form") << "Visibility.white" << int(Visibility::white);
        QTest::newRow("bare name") << "white" << int(Visibility::white);
        QTest::newRow("amber") << "Visibility.amber" << int(Visibility::amber);
        QTest::newRow("unknown") << "purple" << int(Visibility::red);
        QTest::newRow("empty") << "" << int(Visibility::red);
    }
    void visibilityText()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(visibilityFromText(text)), expected);
        Node node(QStringLiteral(":N"), QStringLiteral("o"));
        // Setting the field from text must give the same result as visibilityFromText.
        node.set(Field::visibility, text);
        QCOMPARE(int(node.visibility()), expected);
    }

    void fields()
    {
        // Field names match regardless of case; an unknown name gives nullopt.
        QCOMPARE(fieldFromString(QStringLiteral("LASTMODIFIED")), Field::lastModified);
        QCOMPARE(fieldFromString(QStringLiteral("nope")), std::nullopt);
        Node node(QStringLiteral(":N"), QStringLiteral("o"));
        try {
            // The name cannot be changed through set(), which throws instead.
            node.set(Field::name, QStringLiteral("x"));
            QFAIL("accepted");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("unable to set field name"));
        }
        node.setTombstone(true);
        QVERIFY(node.isTombstone());
        QVERIFY(node.toString().startsWith(QStringLiteral(":N[<tombstone>,owner=o,visibility=Visibility.red,")));
        // Clearing the owner makes owner() report "<UNSET>".
        node.set(Field::owner, std::nullopt);
        QCOMPARE(node.owner(), QStringLiteral("<UNSET>"));
    }

    void values()
    {
        Node node(QStringLiteral("Users"), QStringLiteral("o"), QStringLiteral(":"));
        node.addValue(NodeValue(QStringLiteral("k"), QStringLiteral("one")));
        try {
            node.addValue(NodeValue(QStringLiteral("k"), QStringLiteral("two")));
            QFAIL("duplicate key accepted");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("value \"k\" does already exist in the node \":Users\""));
        }
        // addOrUpdateValue replaces the existing key, and the stored value takes the node's
        // lastModified.
        node.addOrUpdateValue(NodeValue(QStringLiteral("k"), QStringLiteral("two")));
        QCOMPARE(node.getValue(QStringLiteral("k"))->value(), QStringLiteral("two"));
        QCOMPARE(node.getValue(QStringLiteral("k"))->lastModified(), node.lastModified());
        try {
            node.updateValue(NodeValue(QStringLiteral("missing"), QStringLiteral("x")));
            QFAIL("missing key updated");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("Value missing not found in node Users"));
        }
        // removeValue hands back the value it removed.
        QCOMPARE(node.removeValue(QStringLiteral("k"))->value(), QStringLiteral("two"));
        QVERIFY(!node.getValue(QStringLiteral("k")));

        node.addChild(Node(QStringLiteral("a"), QStringLiteral("o"), node.path()));
        node.addChild(Node(QStringLiteral("b"), QStringLiteral("o"), node.path()));
        // A child whose name is already taken is ignored, so the first "a" with owner o stays; the
        // CSV lists children in insertion order.
        node.addChild(Node(QStringLiteral("a"), QStringLiteral("other"), node.path())); // name taken: ignored
        QCOMPARE(node.getChildNodesCsv(), QStringLiteral("a,b"));
        QCOMPARE(node.getChildren().front().owner(), QStringLiteral("o"));
    }

    void translations()
    {
        // The default text is empty, so no translation can be added until the en text exists.
        NodeValue value(QStringLiteral("k"), QString(), {}, {}, 1);
        try {
            value.setValue(QStringLiteral("de"), QStringLiteral("Hallo"));
            QFAIL("a translation before the default text was accepted");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("undefined string for locale en Locale de"));
        }
        value.setValue(QStringLiteral("en"), QStringLiteral("Hello"));
        value.setValue(QStringLiteral("de"), QStringLiteral("Hallo"));
        value.setValue(QStringLiteral("fr_ca"), QStringLiteral("Allô"));
        // Locales in the list are tried in order, and fr_ca and fr-CA count as the same locale, so
        // fr-CA wins over de.
        QCOMPARE(value.value(QStringLiteral("fr-CA de")), QStringLiteral("Allô"));
        QCOMPARE(value.value(QStringLiteral("it de-AT")), QStringLiteral("Hallo")); // bare language of de-AT
        // When nothing in the list matches, the en text is returned.
        QCOMPARE(value.value(QStringLiteral("it")), QStringLiteral("Hello"));
        QCOMPARE(value.value(), QStringLiteral("Hello"));
        // toString lists locales sorted and writes fr_ca in its hyphenated form.
        QCOMPARE(value.toString(), QStringLiteral("k={de=>\"Hallo\",en=>\"Hello\",fr-CA=>\"Allô\"}"));
        NodeValue quoted(QStringLiteral("q"), QStringLiteral("a\"b\\c"), QStringLiteral("text"), {}, 1);
        // Quotes and backslashes are escaped, and the non-empty type appears after the key, as in
        // q:text.
        QCOMPARE(quoted.toString(), QStringLiteral("q:text={en=>\"a\\\"b\\\\c\"}"));
    }
};

QTEST_GUILESS_MAIN(TestToolboxNodes)
#include "tst_toolbox_nodes.moc"
