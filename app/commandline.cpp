// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// The parser's own words (the headings of its help, its complaints) in Russian: Qt's
// translations are not installed with the program.
class TParserInRussian : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> words = {
            {"Usage: %1", QStringLiteral("Запуск: %1")},
            {"[options]", QStringLiteral("[параметры]")},
            {"Options:", QStringLiteral("Параметры:")},
            {"Arguments:", QStringLiteral("Аргументы:")},
            {"Unknown option '%1'.", QStringLiteral("Неизвестный параметр «%1».")},
            {"Unknown options: %1.", QStringLiteral("Неизвестные параметры: %1.")},
            {"Unexpected value after '%1'.", QStringLiteral("Лишнее значение после «%1».")},
        };
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        return words.value(sourceText);
    }
    bool isEmpty() const override { return false; }
};

// The program's options, and the parser that knows them, in Russian while it lives.
class TOptions
{
public:
    TOptions()
    {
        QCoreApplication::installTranslator(&Russian);
        Parser.setApplicationDescription(QStringLiteral(
            "Тимпаро: собери слово из букв одного цвета. Тренажёр для первоклассников."));
        Parser.addOption(Help);
        Parser.addOption(Marks);
    }

    TParserInRussian Russian;
    QCommandLineParser Parser;
    const QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти.")};
    const QCommandLineOption Marks{
        QStringLiteral("colour-marks"),
        QStringLiteral("Метки цветов: на каждой букве и рядом с названием цвета в задании — "
                       "тёмный значок её цвета (круг, квадрат, треугольник, звезда, сердце, "
                       "плюс, ромб, месяц), для ребёнка, который различает цвета не так, как "
                       "другие. Во время игры их включает и выключает клавиша F3.")};
};

} // namespace

namespace CommandLine {

void AnswerHelp(int &argc, char *argv[])
{
    // Made only to read the arguments as Qt does and to speak Russian; gone before the
    // application that shows the window is made.
    QCoreApplication reader(argc, argv);
    TOptions options;
    // Qt's own options are not known here: they are left to it, and to Read.
    options.Parser.parse(QCoreApplication::arguments());
    if (options.Parser.isSet(options.Help))
        options.Parser.showHelp(0);
}

TCommandLine Read(const QStringList &arguments)
{
    TOptions options;
    if (!options.Parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(options.Parser.errorText()));
        std::exit(2);
    }
    return {options.Parser.isSet(options.Marks)};
}

} // namespace CommandLine
