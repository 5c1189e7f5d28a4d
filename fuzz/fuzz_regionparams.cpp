// A zone parameter model as the catalogue gives it (a JSON array), then the name=value texts
// that a zone's text or a model change applies to it. The input is the model; each line after
// a line "%%" is one name=value text.
#include "areas/regionparams.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

#include <QJsonDocument>

VAROLAN_FUZZ_TARGET(regionparams)
{
    const QByteArray input = FuzzApplication::bytes(data, size);
    const int split = input.indexOf("\n%%\n");
    const QByteArray modelText = split < 0 ? input : input.left(split);
    const QStringList texts = split < 0
        ? QStringList()
        : QString::fromUtf8(input.mid(split + 4)).split(QLatin1Char('\n'));
    const QJsonArray model = QJsonDocument::fromJson(modelText).array();

    RegionParams params;
    params.setModel(model);
    params.setParametersContent(texts);
    for (const QString &key : params.keys()) {
        params.setValueForField(key, params.value(key));
        params.isAllowedValue(key, params.value(key));
    }
    params.parametersContent();
    params.isDefault();

    RegionParams copy;
    copy.copyFrom(&params);
    copy.reset();
    // A model change carries the values over.
    params.setModel(QJsonArray());
    params.setModel(model);
    return 0;
}
