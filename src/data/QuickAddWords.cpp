/*
 * Builds one TQuickAddWords per supported language and hands them out by language code, with
 * English for a code that has none. Each builder fills only the lists its language uses. Weekday
 * names come from QLocale through Weekdays, plus typed extra forms such as unaccented spellings.
 * Split turns "a|b" strings into lists, and Pattern compiles the one-word time and count patterns.
 * The table is built on the first call to QuickAddWords, and the same objects are returned after
 * that.
 */
#include "data/QuickAddWords.h"

#include <QHash>
#include <QLocale>

namespace {

QStringList Split(const char* words)
{
    // Empty pieces are dropped, so "" gives an empty list; a piece may hold blanks, making a
    // phrase of several words.
    return QString::fromUtf8(words).split(u'|', Qt::SkipEmptyParts);
}

// The weekday names the locale gives (long, and short where it writes them with a period, so
// that a short form is never a word of its own: "mer." but not "mer", the sea), with `extra`
// forms per day ("Mon|Monday" style, one string per day, Monday first).
QVector<QStringList> Weekdays(const QString& language, std::initializer_list<const char*> extra = {})
{
    // QLocale numbers days from Monday = 1, so days[day - 1] lines up with WeekdayOf. Both dayName
    // and standaloneDayName are kept because some languages inflect them differently.
    const QLocale locale(language);
    QVector<QStringList> days(7);
    for (int day = 1; day <= 7; ++day) {
        QStringList& forms = days[day - 1];
        for (const QString& name : {locale.dayName(day), locale.standaloneDayName(day)})
            forms.append(name.toLower());
        for (const QString& name :
             {locale.dayName(day, QLocale::ShortFormat), locale.standaloneDayName(day, QLocale::ShortFormat)})
            if (name.endsWith(u'.'))
                forms.append(name.toLower());
    }
    // Extras are added from Monday on, one string per day, so the list holds at most seven; an
    // empty string adds nothing to its day.
    int day = 0;
    for (const char* forms : extra)
        days[day++] += Split(forms);
    // The long and standalone names are often equal, and extras may repeat them, so duplicates are
    // dropped.
    for (QStringList& forms : days)
        forms.removeDuplicates();
    return days;
}

QRegularExpression Pattern(const char* pattern)
{
    // UseUnicodePropertiesOption makes classes such as \d and \w follow Unicode properties, not
    // ASCII only.
    return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption);
}

// English writes its weekday names by hand, abbreviations without periods included; that is why
// "sun" needs the name guards. Meridiem turns on "9am" and "9 pm".
TQuickAddWords English()
{
    TQuickAddWords w;
    w.Today = Split("today");
    w.Tomorrow = Split("tomorrow");
    w.DayPrepositions = Split("on");
    w.TimePrepositions = Split("at");
    w.In = Split("in");
    w.DayUnits = Split("day|days");
    w.WeekUnits = Split("week|weeks");
    w.Weekdays = {Split("monday|mon"),    Split("tuesday|tue|tues"),
                  Split("wednesday|wed"), Split("thursday|thu|thur|thurs"),
                  Split("friday|fri"),    Split("saturday|sat"),
                  Split("sunday|sun")};
    // Both "dr" and "dr." are listed because a trailing period stays part of the word.
    w.NameGuards = Split("the|a|an|my|our|your|his|her|their|this|that|dr|dr.|mr|mr.|mrs|mrs.|ms|ms.|st|st.|"
                         "prof|prof.|saint|sir|miss|uncle|aunt");
    w.Noon = Split("noon");
    w.Midnight = Split("midnight");
    w.Meridiem = true;
    return w;
}

TQuickAddWords German()
{
    TQuickAddWords w;
    w.Today = Split("heute");
    w.Tomorrow = Split("morgen");
    w.DayAfterTomorrow = Split("übermorgen");
    // "guten Morgen", "heute Morgen", "jeden Morgen": a morning.
    w.NotTomorrowAfter = Split("guten|heute|gestern|jeden|am|den|der|dem|des|einen|diesen|morgen");
    w.DayPrepositions = Split("am|an");
    w.TimePrepositions = Split("um|gegen");
    w.In = Split("in");
    w.DayUnits = Split("tag|tagen");
    w.WeekUnits = Split("woche|wochen");
    w.Weekdays = Weekdays(QStringLiteral("de"));
    w.NextBefore = Split("nächsten|nächster|nächste|kommenden|kommender");
    w.NameGuards = Split("der|die|das|den|dem|des|ein|eine|einen|mein|meine|meinen|dein|deine|sein|seine|"
                         "unser|unsere|herr|herrn|frau|dr.|prof.|st.|sankt");
    w.Noon = Split("mittag|mittags");
    w.Midnight = Split("mitternacht");
    // "9 Uhr" and "9.30 Uhr" are read by HourBeforeWord.
    w.HourWords = Split("uhr");
    // "um 9", "9.30 Uhr"; 9.30 alone may be a day and a month.
    w.BareHourAfterPreposition = true;
    return w;
}

TQuickAddWords French()
{
    TQuickAddWords w;
    // Both apostrophes, since words are compared exactly.
    w.Today = Split("aujourd'hui|aujourd’hui");
    w.Tomorrow = Split("demain");
    w.DayAfterTomorrow = Split("après-demain");
    w.DayPrepositions = Split("le|ce");
    w.TimePrepositions = Split("à|vers");
    w.In = Split("dans");
    w.DayUnits = Split("jour|jours");
    w.WeekUnits = Split("semaine|semaines");
    w.Weekdays = Weekdays(QStringLiteral("fr"));
    // After the weekday: "vendredi prochain".
    w.NextAfter = Split("prochain");
    w.NameGuards = Split("un|une|mon|ma|ton|ta|son|sa|notre|votre|leur|m.|mme|dr|saint|sainte|st|ste");
    w.Noon = Split("midi");
    w.Midnight = Split("minuit");
    // As a separate word: "9 h"; the compact "9h30" is the pattern below.
    w.HourWords = Split("h|heure|heures");
    // 9h, 9h30, 17h15
    w.CompactTime = Pattern("^(?<hour>\\d{1,2})h(?<minute>\\d{2})?$");
    return w;
}

TQuickAddWords Spanish()
{
    TQuickAddWords w;
    w.Today = Split("hoy");
    w.Tomorrow = Split("mañana");
    // Two words; MatchDay tries it before "mañana".
    w.DayAfterTomorrow = Split("pasado mañana");
    // "por la mañana", "esta mañana": a morning.
    w.NotTomorrowAfter = Split("la|esta|una|cada|toda|de|pasado");
    w.DayPrepositions = Split("el|este|para el");
    // Phrases of several words; PhraseBefore takes the longest that fits.
    w.TimePrepositions = Split("a las|a la|sobre las");
    w.In = Split("en|dentro de");
    w.DayUnits = Split("día|días|dia|dias");
    w.WeekUnits = Split("semana|semanas");
    // The extras add the unaccented "miercoles" and "sabado"; the empty strings keep each extra on
    // its own day.
    w.Weekdays = Weekdays(QStringLiteral("es"), {"", "", "miercoles", "", "", "sabado", ""});
    w.NextBefore = Split("próximo|proximo");
    // "el viernes que viene".
    w.NextAfter = Split("que viene");
    // "Llamar a Domingo": a person.
    w.NameGuards = Split("a|un|una|mi|tu|su|nuestro|don|doña|sr.|sra.|dr.|dra.|san|santo|santa");
    w.Noon = Split("mediodía|mediodia");
    w.Midnight = Split("medianoche");
    w.HourWords = Split("h");
    w.BareHourAfterPreposition = true;
    return w;
}

TQuickAddWords Italian()
{
    TQuickAddWords w;
    w.Today = Split("oggi");
    w.Tomorrow = Split("domani");
    w.DayAfterTomorrow = Split("dopodomani|dopo domani");
    w.DayPrepositions = Split("per|entro");
    // Italian has no hour word or am/pm: a time is "17:30" or a bare hour after one of these,
    // "alle 9".
    w.TimePrepositions = Split("alle|verso le|a");
    w.In = Split("tra|fra");
    w.DayUnits = Split("giorno|giorni");
    w.WeekUnits = Split("settimana|settimane");
    w.Weekdays =
        Weekdays(QStringLiteral("it"), {"lunedi", "martedi", "mercoledi", "giovedi", "venerdi", "", ""});
    w.NextBefore = Split("prossimo|prossima");
    // The same words on both sides: "prossimo venerdì" and "venerdì prossimo".
    w.NextAfter = Split("prossimo|prossima");
    // "il venerdì": every Friday, no one day.
    w.NameGuards = Split("il|la|un|una|mio|mia|tuo|tua|suo|sua|don|san|santo|santa|sig.|sig.ra|dott.");
    w.Noon = Split("mezzogiorno");
    w.Midnight = Split("mezzanotte");
    w.BareHourAfterPreposition = true;
    return w;
}

TQuickAddWords BrazilianPortuguese()
{
    TQuickAddWords w;
    w.Today = Split("hoje");
    w.Tomorrow = Split("amanhã|amanha");
    w.DayAfterTomorrow = Split("depois de amanhã|depois de amanha");
    w.DayPrepositions = Split("na|no|até|ate|para");
    w.TimePrepositions = Split("às|as|ao");
    w.In = Split("em|daqui a");
    w.DayUnits = Split("dia|dias");
    w.WeekUnits = Split("semana|semanas");
    w.Weekdays =
        Weekdays(QStringLiteral("pt_BR"), {"segunda feira", "terça feira|terca-feira", "quarta feira",
                                           "quinta feira", "sexta feira", "sabado", ""});
    // Seven entries, Saturday and Sunday empty, so the indexes match Weekdays.
    w.WeekdaysAfterPreposition = {
        Split("segunda"), Split("terça|terca"), Split("quarta"), Split("quinta"), Split("sexta"), {}, {}};
    w.NextBefore = Split("próxima|proxima|próximo|proximo");
    w.NextAfter = Split("que vem");
    w.NameGuards = Split("um|uma|meu|minha|teu|tua|seu|sua|são|sao|santo|santa|sr.|sra.|dr.|dra.|dom");
    w.Noon = Split("meio-dia|meio dia");
    w.Midnight = Split("meia-noite|meia noite");
    w.HourWords = Split("h|horas");
    w.BareHourAfterPreposition = true;
    // "9h", "9h30", "9h30min".
    w.CompactTime = Pattern("^(?<hour>\\d{1,2})h(?<minute>\\d{2})?(?:min)?$");
    return w;
}

TQuickAddWords Dutch()
{
    TQuickAddWords w;
    w.Today = Split("vandaag");
    w.Tomorrow = Split("morgen");
    w.DayAfterTomorrow = Split("overmorgen");
    // "de morgen", "elke morgen", "goede morgen": a morning.
    w.NotTomorrowAfter = Split("de|een|elke|iedere|deze|goede|goeie|morgen");
    w.DayPrepositions = Split("op|voor");
    w.TimePrepositions = Split("om|rond");
    // "over 3 dagen", "binnen 2 weken".
    w.In = Split("over|binnen");
    w.DayUnits = Split("dag|dagen");
    w.WeekUnits = Split("week|weken");
    w.Weekdays = Weekdays(QStringLiteral("nl"));
    w.NextBefore = Split("volgende|aanstaande|komende");
    w.NameGuards = Split("de|het|een|mijn|jouw|zijn|haar|ons|onze|hun|meneer|mevrouw|dhr.|mevr.|dr.|sint");
    w.Noon = Split("middag");
    w.Midnight = Split("middernacht");
    w.HourWords = Split("uur");
    w.BareHourAfterPreposition = true;
    return w;
}

TQuickAddWords Polish()
{
    TQuickAddWords w;
    w.Today = Split("dziś|dzisiaj|dzis");
    w.Tomorrow = Split("jutro");
    w.DayAfterTomorrow = Split("pojutrze");
    // "lepsze jutro": a future.
    w.NotTomorrowAfter = Split("lepsze|lepszego|jasne");
    w.DayPrepositions = Split("w|we|na|do");
    w.TimePrepositions = Split("o|około");
    w.In = Split("za");
    w.DayUnits = Split("dzień|dzien|dni");
    // Forms after "za": "za 2 tygodnie", "za 5 tygodni".
    w.WeekUnits = Split("tydzień|tydzien|tygodnie|tygodni");
    // The accusative after "w": "w środę", "w sobotę", "w niedzielę".
    w.Weekdays = Weekdays(QStringLiteral("pl"), {"poniedzialek", "", "środę|srode|sroda", "", "piatek",
                                                 "sobotę|sobote", "niedzielę|niedziele"});
    w.NextBefore =
        Split("następny|następną|następne|przyszły|przyszłą|przyszłe|najbliższy|najbliższą|najbliższe");
    w.NameGuards = Split("mój|moja|moje|twój|twoja|pan|pani|dr|dr.|św.");
    w.Noon = Split("południe");
    w.Midnight = Split("północy|północ");
    w.BareHourAfterPreposition = true;
    return w;
}

TQuickAddWords Russian()
{
    TQuickAddWords w;
    w.Today = Split("сегодня");
    w.Tomorrow = Split("завтра");
    w.DayAfterTomorrow = Split("послезавтра");
    w.DayPrepositions = Split("в|во|на|к");
    // "в" is in both lists; MatchTime runs first in each round, so "в 9" is a time and "в пятницу"
    // falls to the day matcher.
    w.TimePrepositions = Split("в|к|около");
    w.In = Split("через");
    w.DayUnits = Split("день|дня|дней");
    w.WeekUnits = Split("неделю|недели|недель");
    // The accusative after "в": "в среду", "в пятницу", "в субботу".
    w.Weekdays = Weekdays(QStringLiteral("ru"), {"", "", "среду", "", "пятницу", "субботу", ""});
    w.NextBefore = Split("следующий|следующую|следующее|ближайший|ближайшую|ближайшее");
    w.NameGuards = Split("мой|моя|моё|твой|твоя|наш|наша|господин|госпожа|св.");
    w.Noon = Split("полдень");
    w.Midnight = Split("полночь");
    w.BareHourAfterPreposition = true;
    return w;
}

// No prepositions: the particle "に" is stripped by Words instead, so "金曜日に" reads as Friday.
TQuickAddWords Japanese()
{
    TQuickAddWords w;
    w.Today = Split("今日|きょう|本日");
    w.Tomorrow = Split("明日|あした|あす");
    w.DayAfterTomorrow = Split("明後日|あさって");
    w.Weekdays = Weekdays(QStringLiteral("ja"), {"月曜", "火曜", "水曜", "木曜", "金曜", "土曜", "日曜"});
    w.NextBefore = Split("次の|今度の");
    w.NextWeekPrefixes = Split("来週の|来週");
    w.Noon = Split("正午");
    // TimeOfWord checks Midnight before CompactTime, so "午前0時" is found as midnight.
    w.Midnight = Split("午前0時|深夜0時");
    // 9時, 9時30分, 9時半, 午後3時
    w.CompactTime =
        Pattern("^(?:(?<am>午前)|(?<pm>午後))?(?<hour>\\d{1,2})時(?:(?<minute>\\d{1,2})分|(?<half>半))?$");
    // 3日後, 2週間後
    w.CompactIn = Pattern("^(?<count>\\d{1,3})(?:日|(?<week>週間))後$");
    w.Particles = QStringLiteral("に");
    return w;
}

TQuickAddWords SimplifiedChinese()
{
    TQuickAddWords w;
    w.Today = Split("今天");
    w.Tomorrow = Split("明天");
    w.DayAfterTomorrow = Split("后天");
    w.Weekdays =
        Weekdays(QStringLiteral("zh_CN"), {"周一|礼拜一", "周二|礼拜二", "周三|礼拜三", "周四|礼拜四",
                                           "周五|礼拜五", "周六|礼拜六", "周日|星期天|礼拜天|礼拜日"});
    // "下个周五" fails with "下" and then matches with "下个".
    w.NextWeekPrefixes = Split("下|下个");
    w.Noon = Split("中午");
    w.Midnight = Split("午夜|半夜");
    // 9点, 9点30, 9点30分, 9点半, 下午3点
    w.CompactTime =
        Pattern("^(?:(?<am>上午|早上)|(?<pm>下午|晚上))?(?<hour>\\d{1,2})[点點](?:(?<minute>\\d{1,2})分?|(?<"
                "half>半))?$");
    // 3天后, 2周后, 2个星期后
    w.CompactIn = Pattern("^(?<count>\\d{1,3})(?:天|(?<week>周|个星期|星期))[后後]$");
    return w;
}

} // namespace

const TQuickAddWords& QuickAddWords(const QString& language)
{
    // A function-local static, built on the first call and kept for the rest of the program, so
    // the returned reference stays valid.
    static const QHash<QString, TQuickAddWords> words{
        {QStringLiteral("en"), English()},
        {QStringLiteral("de"), German()},
        {QStringLiteral("fr"), French()},
        {QStringLiteral("es"), Spanish()},
        {QStringLiteral("it"), Italian()},
        {QStringLiteral("pt_BR"), BrazilianPortuguese()},
        {QStringLiteral("nl"), Dutch()},
        {QStringLiteral("pl"), Polish()},
        {QStringLiteral("ru"), Russian()},
        {QStringLiteral("ja"), Japanese()},
        {QStringLiteral("zh_CN"), SimplifiedChinese()},
    };
    auto it = words.constFind(language);
    // A code must match a key exactly: "pt" or "zh_TW" falls back to English.
    if (it == words.constEnd())
        it = words.constFind(QStringLiteral("en"));
    return *it;
}
