#pragma once

#include <QImage>
#include <QString>

#include <vector>

// One sheet with every picture at 1x and 2x (nearest neighbour, as the
// screens show them), each labelled with its name and size, for a person to
// judge the set as a whole.
struct NamedPicture {
    QString Name;
    QImage Image;
};

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures);
