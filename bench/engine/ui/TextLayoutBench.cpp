#include "base/object/Global.h"
#include "engine/ui/text/TextLayout.h"
#include "platform/fonts/FreeTypeFonts.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view ENGLISH_PARAGRAPH =
    "The docks fell at dawn. Hold the western pier until the relief column arrives, then fall back to the "
    "warehouses. Every soldier who returns earns a share of the salvage; every one who stays behind is remembered.";

/// A mission's orders in each script that the game meets in its texts and its players' names, of about the same length,
/// and in English among emoji sequences: skin tones, joined people and flags.
struct Paragraph
{
    const char* language;
    std::string_view text;
};

constexpr Paragraph PARAGRAPHS[] = {
    {"English", ENGLISH_PARAGRAPH},
    {"Japanese", "夜明けに埠頭が落ちた。救援部隊が到着するまで西の桟橋を守り、その後は倉庫まで後退せよ。"
                 "帰還した兵士は戦利品の分け前を得る。残った者は決して忘れられない。"},
    {"French", "Les quais sont tombés à l’aube. Tenez la jetée ouest jusqu’à l’arrivée de la "
               "colonne de secours, puis repliez-vous vers les entrepôts. Chaque soldat qui revient "
               "reçoit sa part du butin ; chacun de ceux qui restent en arrière ne sera jamais "
               "oublié."},
    {"Russian", "Доки пали на рассвете. Удерживайте западный пирс до прибытия колонны подкрепления, "
                "затем отходите к складам. Каждый вернувшийся солдат получит долю трофеев; каждый, "
                "кто остался позади, не будет забыт."},
    {"Korean", "새벽에 부두가 함락되었다. 구원 부대가 도착할 때까지 서쪽 잔교를 사수한 뒤 창고까지 "
               "후퇴하라. 귀환한 병사는 모두 전리품을 나눠 받는다. 남은 자는 결코 잊히지 않는다."},
    {"Chinese", "码头在黎明时失守。坚守西侧栈桥，直到救援纵队抵达，然后撤退到仓库。"
                "每一位归来的士兵都能分得一份战利品；每一位留在后方的人都将被铭记。"},
    {"Arabic", "سقطت الأرصفة عند الفجر. اصمدوا على الرصيف الغربي حتى وصول رتل الإغاثة، ثم انسحبوا "
               "إلى المستودعات. كل جندي يعود ينال نصيبًا من الغنائم؛ وكل من يبقى في الخلف سيبقى في "
               "الذاكرة."},
    {"Persian", "اسکله‌ها سپیده‌دم سقوط کردند. اسکلهٔ غربی را تا رسیدن "
                "ستون امداد نگه دارید، سپس به انبارها عقب بنشینید. هر سربازی که برگردد سهمی از غنیمت "
                "می‌برد؛ و هر که پشت سر بماند، هرگز فراموش نمی‌شود."},
    {"Hebrew", "הָרְצִיפִים נָפְלוּ עִם שַׁחַר. הַחֲזִיקוּ אֶת הַמֵּזַח הַמַּעֲרָבִי עַד שֶׁיַּגִּיעַ טוּר הַתִּגְבֹּרֶת, וְאָז סְגוּ אֶל הַמַּחְסָנִים. "
               "כָּל חַיָּל שֶׁשָּׁב זוֹכֶה בְּחֵלֶק מִן הַשָּׁלָל; כָּל מִי שֶׁנִּשְׁאָר מֵאָחוֹר יִזָּכֵר לָעַד."},
    {"Hindi", "भोर होते ही गोदियाँ गिर गईं। राहत दस्ते के पहुँचने तक पश्चिमी घाट पर डटे रहो, फिर गोदामों तक "
              "पीछे हटो। लौटने वाले हर सैनिक को लूट में हिस्सा मिलेगा; पीछे रह जाने वाले हर व्यक्ति को सदा याद "
              "रखा जाएगा।"},
    {"Bengali", "ভোরে ডকগুলোর পতন হয়েছে। ত্রাণ বাহিনী না পৌঁছানো পর্যন্ত পশ্চিমের জেটি ধরে রাখো, তারপর "
                "গুদামগুলোতে পিছু হটো। যে সৈনিক ফিরে আসবে সে লুটের ভাগ পাবে; যে পেছনে থেকে যাবে, তাকে "
                "চিরকাল স্মরণ করা হবে।"},
    {"Malayalam", "പുലർച്ചെ തുറമുഖം വീണു. രക്ഷാസേന എത്തുന്നതുവരെ പടിഞ്ഞാറൻ കടവ് കാക്കുക, പിന്നെ പണ്ടകശാലകളിലേക്ക് "
                  "പിൻവാങ്ങുക. തിരിച്ചെത്തുന്ന ഓരോ സൈനികനും കൊള്ളമുതലിൽ ഒരു പങ്ക് ലഭിക്കും; പിന്നിൽ നിൽക്കുന്ന ഓരോരുത്തരും "
                  "എന്നും ഓർമ്മിക്കപ്പെടും."},
    {"Sinhala", "අලුයම තොටුපළ වැටුණි. සහන හමුදාව පැමිණෙන තුරු බටහිර ජැටිය රැක ගන්න, ඉන්පසු ගබඩා "
                "ප්‍රදේශය දක්වා පසු බසින්න. ආපසු එන සෑම "
                "සෙබළෙකුටම කොල්ලයෙන් කොටසක් ලැබේ; පසුපස රැඳී සිටින සෑම කෙනෙකුම සදා සිහිපත් කෙරේ."},
    {"Thai", "ท่าเรือแตกเมื่อรุ่งสาง จงยึดสะพานท่าเรือฝั่งตะวันตกไว้จนกว่ากองหนุนจะมาถึง แล้วถอยกลับไปที่โกดัง "
             "ทหารทุกนายที่กลับมาจะได้ส่วนแบ่งจากของที่กู้มาได้ ส่วนผู้ที่อยู่เบื้องหลังทุกคนจะถูกจดจำตลอดไป"},
    {"Emoji", "The docks fell at dawn 🌅. Hold the western pier ⚓ until the relief column "
              "👩🏽‍✈️👨🏿‍🚒🧑🏻‍🚀 arrives, then fall back to the warehouses 🏚️. "
              "Every soldier 💂🏾‍♀️ who returns earns a share 🫱🏼‍🫲🏿 of the salvage; every "
              "one who stays behind 🏳️‍🌈🇫🇷🇯🇵🇧🇷 is remembered ❤️‍🔥."},
};

constexpr Rect PANEL = {0, 0, 480, 1000};

/// Fonts are assets, so they are made once the benchmark runs.
TextSettings BodySettings()
{
    return {.font = Font::FromFamily("Noto Sans"), .fontSize = 24};
}

/// A paragraph wrapped to a panel's width, laid out again as a text is when it is measured and drawn.
void LayOutParagraph(benchmark::State& state, std::string_view paragraph)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    TextLayout(paragraph, settings, PANEL);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout(paragraph, settings, PANEL));
    }
}

/// One benchmark for each paragraph, named after its language: LayOutEnglishParagraph and so on.
[[maybe_unused]] const bool PARAGRAPHS_REGISTERED = [] {
    for (const Paragraph& paragraph : PARAGRAPHS) {
        const std::string name = fmt::format("LayOut{}Paragraph", paragraph.language);
        benchmark::RegisterBenchmark(name.c_str(), LayOutParagraph, paragraph.text)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

/// A line with a figure that changes each time, as a countdown's.
void LayOutChangingEnglishLine(benchmark::State& state)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    int seconds = 0;
    for (auto _ : state) {
        const std::string line = fmt::format("Supplies arrive in {} seconds, hold the pier", ++seconds);
        benchmark::DoNotOptimize(TextLayout(line, settings, PANEL));
    }
}
BENCHMARK(LayOutChangingEnglishLine)->Unit(benchmark::kMicrosecond);

/// The English paragraph with words never laid out before, each time: what shaping itself costs.
void LayOutNewEnglishParagraph(benchmark::State& state)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    std::string paragraph(ENGLISH_PARAGRAPH);
    unsigned mixed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (char& letter : paragraph) {
            // Each round spells each word another way, at random.
            mixed = mixed * 1103515245u + 12345u;
            if (letter >= 'a' && letter <= 'z') {
                letter = static_cast<char>('a' + (mixed >> 16) % 26);
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(TextLayout(paragraph, settings, PANEL));
    }
}
BENCHMARK(LayOutNewEnglishParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
