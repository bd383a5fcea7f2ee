/*
 * Holds the program's command table and the look menu's entry list as static arrays. Each command
 * row names its ribbon category and panel, its command id and resource name, its texts, and the
 * action the shell takes. CommandTable and LookMenuRows hand out spans over these arrays, and
 * FindCommand looks up a row by id. Because the arrays are static, the spans and row pointers stay
 * valid for the whole run. The two text accessors of CommandRow split a description at its first
 * newline into the description proper and a tooltip title.
 */
#include "shell/command_table.h"

namespace quorvan {

namespace {

// clang-format off
const CommandRow kRows[] = {
    {kMainCategory, kMainPanel, 33890, "IDM_NEW_RUZ", u"新建课程表(&N)", u"", u"", u"", CommandAction::kNewTimetable},
    {kMainCategory, kMainPanel, 33891, "IDM_OPEN_RUZ", u"打开课程表(&O)...", u"", u"", u"G", CommandAction::kOpenTimetable},
    {kMainCategory, kMainPanel, 33892, "IDM_SAVE_RUZ", u"保存课程表(&S)", u"", u"", u"CTRL+S", CommandAction::kSaveTimetable},
    {kMainCategory, kMainPanel, 33893, "IDM_SAVEAS_RUZ", u"课程表另存为(&A)...", u"", u"", u"", CommandAction::kSaveTimetableAs},
    {kMainCategory, kMainPanel, 57665, "ID_APP_EXIT", u"退出(&X)", u"退出应用程序；提示保存文档\n退出", u"", u"", CommandAction::kExit},
    {u"基本信息管理", u"上课时段", 32782, "IDM_SCHOOLINFO", u"学期/星期/课节", u"", u"学校/课节/学期", u"", CommandAction::kForm},
    {u"基本信息管理", u"科目", 32771, "IDM_SUBJECTINFO", u"科目信息", u"", u"科目信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"班级相关", 32774, "IDM_GRADEINFO", u"年级信息", u"", u"年级信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"班级相关", 32777, "IDM_BANJIINFO", u"班级信息", u"", u"班级信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"教师相关", 32781, "IDM_JIAOYANZUINFO", u"教研组信息", u"", u"教研组信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"教师相关", 32780, "IDM_TEACHERINFO", u"教师信息", u"", u"教师信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"教室/场地", 32807, "IDM_JIAOSHIINFO", u"教室/场地(类别)", u"", u"教室(类别)", u"", CommandAction::kForm},
    {u"基本信息管理", u"教室/场地", 32808, "IDM_JIAOSHIBANJIINFO", u"教室/场地(子)", u"", u"教室班级", u"", CommandAction::kForm},
    {u"基本信息管理", u"与课时费用统计相关", 32870, "IDM_JINTIEINFO", u"津贴信息", u"", u"津贴信息", u"", CommandAction::kForm},
    {u"基本信息管理", u"与课时费用统计相关", 32875, "IDM_BANZHUREN_TYPE", u"班主任类别", u"", u"班主任类别", u"", CommandAction::kForm},
    {u"基本信息管理", u"与课时费用统计相关", 32874, "IDM_ZHICHENG_INFO", u"职称职务信息", u"", u"职称信息", u"", CommandAction::kForm},
    {u"选课/课业分配", u"课时设置", 32784, "IDM_GRADEXUANKE", u"班级课时设置", u"这个年级要上哪些科目,以及每个科目的节数.\n年级选课", u"班级课时设置", u"", CommandAction::kForm},
    {u"选课/课业分配", u"选课/课业分配", 32790, "IDM_TEACHERXUANKE", u"一般选课/正常选课", u"其实就是教师课业分配/分工\n教师选课", u"一般选课", u"", CommandAction::kForm},
    {u"选课/课业分配", u"选课/课业分配", 32792, "IDM_DANSHUANGKE", u"单双周课", u"这个班级的某节课单周与双周上分别不同的课.\n单双周课", u"单双周课", u"", CommandAction::kForm},
    {u"选课/课业分配", u"选课/课业分配", 32869, "IDM_ZUHEKE", u"组合课", u"把1个或两个以上的班级的学生分成几批,然后分批次组合在一起上课\n组合课.", u"组合课", u"", CommandAction::kForm},
    {u"选课/课业分配", u"选课/课业分配", 32791, "IDM_HEBANKE", u"合 班 课", u"某教师把几个班级的学生合在一起上课.\n合班课", u"合班课", u"", CommandAction::kForm},
    {u"选课/课业分配", u"班主任", 32793, "IDM_BANZHUREN", u"班主任设置", u"设置每个班级的班主任.", u"班主任设置", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32795, "IDM_SUBJECTRES", u"科目课节是否可排", u"", u"科目限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32893, "IDM_SUBJECTDAYNUM", u"科目每天节数限制", u"", u"科目每天节数", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32895, "IDM_SUBJECT_RES_KEJIE_NUM", u"科目课节全周节数", u"", u"科目课节全周节数", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32896, "IDM_SUBJECT_RES_WUBIE_WEEK_NUM", u"科目午别全周节数", u"", u"科目午别全周节数", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32880, "IDM_SUBJECT_JIANGETIANSHU", u"科目间隔天数", u"", u"科目间隔天数", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32796, "IDM_SUBJECTRESQUANXIAO", u"科目全校限制", u"", u"科目全校限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32797, "IDM_SUBJECTRESDAYHUCHI", u"科目每天互斥", u"", u"科目每天互斥", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32798, "IDM_SUBJECTLIANTANG", u"科目连堂课", u"", u"科目连堂设置", u"", CommandAction::kForm},
    {u"约束限制设置", u"科目相关限制", 32818, "IDM_ZHENGKEZAODU", u"关联正课早读", u"", u"关联正课与早读", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32801, "IDM_TEACHERRES", u"教师课节是否可排", u"", u"教师限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32899, "IDM_TEACHER_RES_DAY_NUM", u"教师每天节数限制", u"", u"教师每天节数", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32900, "IDM_TEACHER_RES_WEEK_KEJIE", u"教师课节全周节数", u"", u"教师课节全周节数限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32901, "IDM_TEACHER_RES_WEEK_WUBIE_NUM", u"教师全周午别节数", u"", u"教师午别全周节数限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32802, "IDM_TEACHERRESKEJIEHUCHI", u"教师课节互斥", u"", u"教师课节互斥", u"", CommandAction::kForm},
    {u"约束限制设置", u"教师相关限制", 32881, "IDM_TEACHER_RES_LIANPAI", u"教师连排节数", u"", u"教师连排节数限制", u"", CommandAction::kForm},
    {u"约束限制设置", u"班主任", 32865, "IDM_BANZHUREN_GUDING_TIMESLICE", u"班主任固定课节有课", u"", u"设置班主任规定课节必须有课", u"", CommandAction::kForm},
    {u"约束限制设置", u"班级相关限制", 32885, "IDM_BANJI_RES_KEPAI", u"班级课节是否可排", u"", u"班级课节是否可排", u"", CommandAction::kForm},
    {u"约束限制设置", u"班级相关限制", 32902, "IDM_BANJI_RES_HUCHI", u"班级课节互斥", u"", u"班级课节互斥", u"", CommandAction::kForm},
    {u"约束限制设置", u"场地限制", 32904, "IDM_CHANGDI_RES_KEPAI", u"场地课节是否可排", u"", u"场地课节是否可排", u"", CommandAction::kForm},
    {u"自动排课/人工调排课", u"排课", 32804, "IDM_PAIKE", u"电脑自动排课", u"", u"", u"", CommandAction::kDialog},
    {u"自动排课/人工调排课", u"调课", 32812, "IDM_TIAOKE", u"人工调课/排课", u"", u"人工调课", u"", CommandAction::kForm},
    {u"自动排课/人工调排课", u"课表复制", 32905, "IDM_COPY_COURSE", u"按课节复制课程表", u"", u"按课节复制课程", u"", CommandAction::kForm},
    {u"自动排课/人工调排课", u"课表复制", 32907, "IDM_COPY_COURSE_DAY", u"按天复制课程表", u"", u"按天复制课程", u"", CommandAction::kForm},
    {u"自动排课/人工调排课", u"", 32871, "IDM_SETJINTIE", u"设置津贴", u"", u"设置津贴", u"", CommandAction::kForm},
    {u"打印导出课程表", u"课程表", 32819, "IDM_PRINTCOURSE", u"打印/导出课程表", u"", u"打印课程表", u"", CommandAction::kForm},
    {u"打印导出课程表", u"课程表", 32886, "IDM_PRINT_COURSE_HANG", u"课表行信息设置", u"", u"课表行信息设置", u"", CommandAction::kForm},
    {u"打印导出课程表", u"课程表", 32889, "IDM_JIAOYAN_HUODONG_TS", u"设置教研活动时间", u"设置教研组活动时间", u"设置教研组活动时间", u"", CommandAction::kForm},
    {u"打印导出课程表", u"作息时间", 32864, "IDM_KEJIE_INFO", u"课节时间", u"设置课节的名称及时间", u"课节信息管理", u"", CommandAction::kForm},
    {u"打印导出课程表", u"作息时间", 32836, "IDM_ZUOXISHIJIAN", u"作息时间", u"", u"作息时间", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"代课", 32820, "IDM_DAIKE", u"代课管理", u"", u"代课管理", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"代课", 32821, "IDM_QINGJIAXINGZHIINFO", u"请假性质", u"", u"请假性质", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"校历记事", 32822, "IDM_FANGJIA", u"放假管理", u"", u"放假管理", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"", 32823, "IDM_KESHITONGJI", u"统计实际课时", u"", u"课时统计", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"", 32843, "IDM_CHECKTEACHER", u"检测某课节有课的教师", u"检测某课节有课的教师", u"检测课节有课的教师", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"", 32844, "IDM_SUBJECTFENBU", u"统计科目分布", u"", u"统计科目分布", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"统计课时费", 32872, "IDM_RENTOUFEI_FANWEI", u"人头费范围系数", u"", u"人头费范围系数", u"", CommandAction::kForm},
    {u"代课/放假/课时统计", u"统计课时费", 32877, "IDM_TONGJI_KESHIFEI", u"统计课时费用", u"", u"统计课时费用", u"", CommandAction::kForm},
    {u"监考表", u"", 32847, "IDM_CHANGCIINFO", u"录入场次信息", u"", u"场次信息", u"", CommandAction::kForm},
    {u"监考表", u"", 32848, "IDM_XIANGMUINFO", u"录入项目信息", u"", u"项目信息", u"", CommandAction::kForm},
    {u"监考表", u"", 32849, "IDM_KAOCHANGINFO", u"录入考场信息", u"", u"考场信息", u"", CommandAction::kForm},
    {u"监考表", u"", 32855, "IDM_XIANGMUKAOCHANG", u"为项目分配考场", u"", u"分配项目考场", u"", CommandAction::kForm},
    {u"监考表", u"", 32856, "IDM_XIANGMUTEACHER", u"为项目分配教师", u"", u"分配项目教师", u"", CommandAction::kForm},
    {u"监考表", u"", 32857, "IDM_KAOCHANGBANJI", u"为考场分配班级", u"", u"分配考场班级", u"", CommandAction::kForm},
    {u"监考表", u"", 32862, "IDM_TEACHERJIANKAOCISHU", u"设置教师监考次数", u"", u"设置教师监考次数", u"", CommandAction::kForm},
    {u"监考表", u"", 32858, "IDM_KAOCHANGTEACHER", u"编排/查看监考表", u"", u"编排查看监考表", u"", CommandAction::kForm},
    {u"其它", u"主题", 32815, "IDM_SETZHUTI", u"设置系统颜色", u"", u"", u"", CommandAction::kDialog},
    {u"其它", u"主题", 32786, "IDM_SET_COURSECTRL_COLOR", u"课程表控件颜色", u"", u"", u"", CommandAction::kDialog},
    {u"其它", u"主题", 0, "", kLookMenuText, u"", u"", kLookMenuKeyTip, CommandAction::kLookMenu},
    {u"其它", u"用户", 32846, "IDM_USERINFO", u"登陆用户管理", u"", u"", u"", CommandAction::kDialog},
    {u"其它", u"关于", 57664, "ID_APP_ABOUT", u"关于本软件", u"显示程序信息、版本号和版权信息\n关于", u"", u"", CommandAction::kAbout},
    {u"其它", u"关于", 32883, "IDM_SET_WENJIAN_GUANLIAN", u"设置文件关联", u"", u"", u"", CommandAction::kFileAssociations},
    {u"", u"", 32888, "", u"上网", u"访问网络", u"上网", u"", CommandAction::kWebView},
};
// clang-format on

const LookRow kLookMenuRows[] = {
    {207, u"xp"},
    {206, u"office xp"},
    {205, u"windows 2000"},
    {210, u"vs2008"},
    {209, u"vs2005"},
    {208, u"office 2003"},
    {215, u"Office 2007 (蓝色样式)(&B)"},
    {216, u"Office 2007 (黑色样式)(&L)"},
    {217, u"Office 2007 (银色样式)(&S)"},
    {218, u"Office 2007 (水绿色样式)(&A)"},
    {219, u"Windows 7(&D)"},
};

}  // namespace

// Gives the text before the first newline, or all of it when there is none. For example,
// "退出应用程序；提示保存文档\n退出" gives "退出应用程序；提示保存文档", and an empty description gives an empty string. Only
// the first newline splits the text; any later newline stays in the title part.
QString CommandRow::Description() const {
    // fromUtf16 reads the char16_t text up to its terminating zero, which every u"" literal has.
    const QString all = QString::fromUtf16(description);
    const qsizetype brk = all.indexOf(u'\n');
    // left(brk) drops the newline itself. A text that begins with a newline has brk equal to 0 and
    // so gives an empty description.
    return brk < 0 ? all : all.left(brk);
}

// The counterpart of Description: it gives the text after the first newline, so the exit row
// yields "退出". With no newline the result is a null QString rather than the whole text, so only
// descriptions that carry a newline have a title. A text such as "A\n" gives an empty title.
QString CommandRow::TooltipTitle() const {
    const QString all = QString::fromUtf16(description);
    const qsizetype brk = all.indexOf(u'\n');
    // brk + 1 skips the newline. For "A\nB\nC" the title is "B\nC".
    return brk < 0 ? QString() : all.mid(brk + 1);
}

// The span covers the whole array in declaration order. This includes the look-menu row with id 0
// and the last row, which has an empty category and panel, so callers that walk the table meet
// these rows too.
std::span<const CommandRow> CommandTable() { return kRows; }

// A linear scan in table order that returns the first row with the id. If two rows shared an id,
// the later one could never be found. The returned pointer points into the static array.
const CommandRow* FindCommand(int id) {
    // Id 0 marks the look-menu row, which has no command of its own. Without this check,
    // FindCommand(0) would return that row.
    if (id == 0) return nullptr;
    for (const CommandRow& row : kRows)
        if (row.id == id) return &row;
    // Unknown ids give null. This includes the look ids 205 to 219, which appear only in the look
    // menu list.
    return nullptr;
}

// The list is in menu order, not id order: it starts with 207 and ends with 219. Ids 211 to 214
// are absent, so they pass IsLookId but have no menu entry. Every id listed here has a row in the
// look colour table.
std::span<const LookRow> LookMenuRows() { return kLookMenuRows; }

}  // namespace quorvan
