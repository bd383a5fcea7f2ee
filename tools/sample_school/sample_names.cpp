/*
 * Draws unique Chinese personal names and eleven-digit mobile numbers. The drawer uses the
 * EngineRandom it is given by reference, so its draws interleave with the caller's in one seeded
 * stream. The set of names handed out lives as long as the drawer.
 */
#include "tools/sample_school/sample_names.h"

#include <iterator>

namespace quorvan {

namespace {

// The most common surnames.
constexpr char16_t kSurnames[] =
    u"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁"
    u"任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严武戴莫孔"
    u"向汤";

// Characters common in given names.
constexpr char16_t kGivenChars[] =
    u"伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰萍红鹏辉建国志文斌宇浩凯晨欣怡佳琪雪梅海燕"
    u"春晓波宁颖婷倩雯亮峰林松涛振东旭阳晶莉慧洁琳博远航子涵思源梓轩雨萱诗嘉俊哲瑞云飞凤丹蕾睿昊天翔";

// Minus one, because the size of the u"" literal counts its terminating null.
constexpr int kSurnameCount = static_cast<int>(std::size(kSurnames)) - 1;
constexpr int kGivenCount = static_cast<int>(std::size(kGivenChars)) - 1;

}  // namespace

QString SampleNameDrawer::NextPersonName() {
    for (;;) {
        QString name{QChar(kSurnames[Draw(kSurnameCount)])};
        name += QChar(kGivenChars[Draw(kGivenCount)]);
        // About two names in three have a two-character given name.
        if (Draw(3) != 0) {
            const QChar second(kGivenChars[Draw(kGivenCount)]);
            // A second character equal to the first is dropped, leaving a one-character given
            // name.
            if (second != name.back()) name += second;
        }
        // A name already handed out is discarded and a new one drawn, so each call consumes a
        // varying number of random values.
        if (!used_.contains(name)) {
            used_.insert(name);
            return name;
        }
    }
}

QString SampleNameDrawer::NextPhone() {
    static constexpr const char* kPrefixes[] = {"135", "136", "137", "138", "139", "150", "151",
                                                "152", "158", "159", "186", "187", "188", "189"};
    // A three-digit prefix plus eight drawn digits makes the eleven digits.
    QString phone = QString::fromLatin1(kPrefixes[Draw(static_cast<int>(std::size(kPrefixes)))]);
    for (int i = 0; i < 8; ++i) phone += QChar(u'0' + Draw(10));
    return phone;
}

}  // namespace quorvan
