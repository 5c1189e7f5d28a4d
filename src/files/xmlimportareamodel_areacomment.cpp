/*
 * Filters a copy, so the file's details stay as read, and sets the comment whether or not
 * filterText() returned true, which only adds the CommentFiltered flag.
 */
#include "xmlimportareamodel_areacomment.h"

#include "areas/areaobject.h"
#include "settings/commentfilter.h"

XmlImportAreaModel_AreaComment::XmlImportAreaModel_AreaComment(int mode) : m_mode(mode)
{ }

void XmlImportAreaModel_AreaComment::importArea(const XmlAreaDetail &detail,
                                                const QSharedPointer<AreaObject> &area)
{
    QString comment = detail.comment;
    if (filterText(m_mode, comment))
        m_flags |= CommentFiltered;
    area->setComment(comment);
}
