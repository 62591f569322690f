#include "study/studysubjects.h"

namespace study {

const std::vector<Subject>& subjectTable() {
    static const std::vector<Subject> table = [] {
        const QString basics = QStringLiteral("——公共基础知识——");
        const QString office = QStringLiteral("——MS Office高级应用——");
        return std::vector<Subject>{
            {11,
             basics,
             QStringLiteral("数据结构与算法"),
             {QStringLiteral("算法"), QStringLiteral("数据结构的基本概念"), QStringLiteral("线性表及其顺序存储结构"),
              QStringLiteral("栈和队列"), QStringLiteral("线性链表"), QStringLiteral("树与二叉树"),
              QStringLiteral("查找技术"), QStringLiteral("排序技术")}},
            {12,
             basics,
             QStringLiteral("程序设计基础"),
             {QStringLiteral("程序设计方法与风格"), QStringLiteral("结构化程序设计"),
              QStringLiteral("面向对象的程序设计")}},
            {13,
             basics,
             QStringLiteral("软件工程基础"),
             {QStringLiteral("软件工程基本概念"), QStringLiteral("结构化分析方法"), QStringLiteral("结构化设计方法"),
              QStringLiteral("软件测试"), QStringLiteral("程序调试")}},
            {14,
             basics,
             QStringLiteral("数据库设计基础"),
             {QStringLiteral("数据库系统的基本概念"), QStringLiteral("数据模型"), QStringLiteral("关系代数"),
              QStringLiteral("数据库设计与管理")}},
            {1,
             office,
             QStringLiteral("计算机基础知识"),
             {QStringLiteral("概述"), QStringLiteral("信息的表示与存储"), QStringLiteral("计算机硬件系统"),
              QStringLiteral("计算机软件系统"), QStringLiteral("多媒体技术简介"), QStringLiteral("计算机病毒及其防治"),
              QStringLiteral("Internet基础及应用")}},
            {2,
             office,
             QStringLiteral("利用Word 2010高效创建电子文档"),
             {QStringLiteral("以任务为导向的应用界面"), QStringLiteral("创建并编辑文档"),
              QStringLiteral("美化文档外观"), QStringLiteral("公式编辑器"), QStringLiteral("长文档的编辑与管理"),
              QStringLiteral("修订及共享文档"), QStringLiteral("使用邮件合并技术批量处理文档")}},
            {3,
             office,
             QStringLiteral("通过Excel 2010创建并处理电子表格"),
             {QStringLiteral("Excel制表基础"), QStringLiteral("工作簿与多工作表的基本操作"),
              QStringLiteral("Excel公式和函数"), QStringLiteral("在Excel中创建图表"),
              QStringLiteral("Excel数据分析及处理"), QStringLiteral("Excel与其他程序的协同及共享")}},
            {4,
             office,
             QStringLiteral("使用PowerPoint 2010制作演示文稿"),
             {QStringLiteral("PowerPoint的基础知识"), QStringLiteral("演示文稿的基本操作"),
              QStringLiteral("演示文稿的视图模式"), QStringLiteral("演示文稿的外观设计"),
              QStringLiteral("编辑幻灯片中的对象"), QStringLiteral("幻灯片交互效果设置"),
              QStringLiteral("幻灯片的放映和输出")}},
        };
    }();
    return table;
}

const Subject* subject(int option) {
    for (const Subject& s : subjectTable()) {
        if (s.option == option)
            return &s;
    }
    return nullptr;
}

int firstSet(std::span<const int> order, const std::function<bool(int)>& isSet) {
    for (int k : order) {
        if (isSet(k))
            return k;
    }
    return 0;
}

PracticePage practicePage(int option) {
    if (option >= 11 && option <= 14)
        return PracticePage::PublicBasics;
    if (option >= 1 && option <= 4)
        return PracticePage::ChapterChoice;
    return PracticePage::None;
}

const QStringList& exerciseTypeNames() {
    static const QStringList names{QStringLiteral("选择题"), QStringLiteral("操作题")};
    return names;
}

QStringList exerciseTypes(int option) { return exerciseTypeNames().mid(0, option >= 2 && option <= 4 ? 2 : 1); }

} // namespace study
