#ifndef BATCHUPDATESUPPORT_H
#define BATCHUPDATESUPPORT_H

// Nested update brackets: the host hears once when the outermost bracket opens and once when
// it closes, so a burst of changes gives one notification.
class BatchUpdateSupport
{
public:
    virtual ~BatchUpdateSupport();
    // The nesting count belongs to the object, never to what is assigned to it.
    virtual BatchUpdateSupport &operator=(const BatchUpdateSupport &) { return *this; }

    void beginUpdate();
    void endUpdate();
    // Closes one bracket without the end hook.
    void abortUpdate();
    int updateNesting() const { return m_updateNesting; }

protected:
    BatchUpdateSupport() = default;
    BatchUpdateSupport(const BatchUpdateSupport &) { }

    virtual void onBeginUpdate() = 0;
    virtual void onEndUpdate() = 0;

private:
    int m_updateNesting = 0;
};

#endif // BATCHUPDATESUPPORT_H
