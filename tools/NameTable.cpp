// The name table: given names, words of the sky and of butterflies, and places of the
// piece's own small world, one a line in CP932 with CR LF line ends.
#include "Formats.h"
#include "NameTable.h"

#include <stdexcept>

namespace {

const char* const Names[] = {
    "さくら", "ひなた", "蒼空", "大和", "陽菜", "結衣", "葵", "蓮", "湊", "悠真", "陽翔", "凛", "澪", "楓", "紬", "芽衣",
    "美咲", "千尋", "七海", "遥", "翼", "颯", "樹", "奏", "詩織", "琴音", "花音", "柚子", "小春", "千夏", "秋穂", "冬馬",
    "春樹", "夏美", "真昼", "夕子", "朝陽", "星奈", "月乃", "雫", "雪菜", "霞", "虹子", "空良", "天音", "風花", "光", "灯",
    "蛍", "揚羽", "蝶子", "舞", "羽菜", "十和", "十萌", "能理子", "ソラ", "ソヨカ", "リコ", "ミオ", "ナギ", "ハル", "ユキ",
    "アオイ", "スミレ", "ツバサ", "ヒカル", "カケル", "ミソラ", "表太", "予名", "和奏", "咲良", "美空", "青葉", "若葉", "陽向", "光希",
    "大地", "海斗", "岳", "晴", "晴美", "晴彦", "空也", "雲母", "星羅", "昴", "北斗", "紫苑", "宙", "帆夏", "乙葉", "銀河",
    "大空", "青空", "夕空", "星空", "夜空", "朝焼け", "夕焼け", "茜雲", "入道雲", "鰯雲", "羊雲", "飛行機雲", "流れ星", "天の川",
    "北極星", "三日月", "満月", "十六夜", "十三夜", "有明", "東雲", "黄昏", "宵の明星", "明けの明星", "虹", "稲妻", "春雷", "五月晴れ",
    "秋晴れ", "小春日和", "木枯らし", "粉雪", "霧雨", "天泣", "蒼穹", "碧落", "天球", "星雲", "彗星", "オーロラ", "空色", "空模様",
    "雲間", "雲海", "夕凪", "朝凪", "南風", "天気予報", "ソラマメ", "アゲハ", "キアゲハ", "ナミアゲハ", "クロアゲハ", "カラスアゲハ",
    "ミヤマカラスアゲハ", "アオスジアゲハ", "モンキアゲハ", "ジャコウアゲハ", "オナガアゲハ", "ギフチョウ", "ウスバシロチョウ", "モンシロチョウ",
    "モンキチョウ", "ツマキチョウ", "ルリシジミ", "ヤマトシジミ", "ベニシジミ", "オオムラサキ", "アサギマダラ", "ツマグロヒョウモン", "ルリタテハ",
    "キタテハ", "アカタテハ", "クジャクチョウ", "胡蝶", "揚羽蝶", "蛹", "羽化", "鱗粉", "触角", "前翅", "後翅", "表翅", "裏翅", "尾状突起",
    "花蜜", "菜の花", "蜜柑の葉", "山椒の葉", "風見ヶ丘", "星降町", "空見坂", "雲ノ上", "蝶ヶ原", "揚羽谷", "陽だまり公園", "夕映え橋",
    "月見台", "十字路", "表通り", "能登見崎", "青葉台", "白鷺川", "虹ヶ浜", "茜坂", "鈴蘭通り", "菜の花畑", "蜜柑山", "山椒小径", "羽衣町",
    "星見ヶ原", "風待ち港", "ソメイ坂", "十六夜橋", "能舞台", "時計台", "灯台", "雲雀野", "朝霧村", "夕凪浜", "北風峠", "南風島", "銀河駅",
    "宇宙港", "流星丘", "氷の湖", "雪原", "嵐ヶ丘", "黄昏通り", "小さな森", "古い図書館", "屋上",
};

// True when some double-byte character in text has 0x5C, the backslash, as its second byte.
bool hasBackslashTrail(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            if (i + 1 < text.size() && text[i + 1] == '\\')
                return true;
            ++i;
        }
    }
    return false;
}

}  // namespace

std::string nameTableBytes()
{
    constexpr size_t count = sizeof Names / sizeof Names[0];
    static_assert(count == NameTableLines);
    std::string out;
    int trails = 0;
    for (const char* name : Names) {
        const std::string line = toCp932(name);
        trails += hasBackslashTrail(line);
        out += line;
        out += "\r\n";
    }
    // Readers that scan bytes instead of characters trip over these: keep some in.
    if (trails < 4)
        throw std::runtime_error("the name table lost its 0x5C trail bytes");
    return out;
}
