/*
 * Copies the part pointers once, at construction. The session and the flags are dereferenced here,
 * so neither may be null; the others may be.
 */
#include "windowcollaborator.h"

#include "sensorsession.h"

WindowCollaborator::WindowCollaborator(const WindowParts &parts, QObject *window)
    : QObject(window),
      ui(parts.ui),
      m_modeBar(parts.modeBar),
      m_session(parts.session),
      m_sensor(parts.session->sensor()),
      m_pages(parts.pages),
      m_menus(parts.menus),
      m_status(parts.status),
      m_files(parts.files),
      m_catalogue(parts.catalogue),
      m_flags(*parts.flags)
{
}
