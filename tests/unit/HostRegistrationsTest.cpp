// The registration tokens the host is handed for the eight callback kinds: one per (family,
// callable) while host registrations carry it, each holding its callable, and nothing left behind by
// a refused registration, an undone one or a stop.
#include <gtest/gtest.h>

#include "HostRegistrations.h"
#include "PythonForTests.h"
#include "RowFamily.h"

using scriptorion_test::EnsurePython;

namespace {

class HostTokens : public ::testing::Test {
protected:
    void SetUp() override {
        EnsurePython();
        a_ = PyList_New(0);
        b_ = PyList_New(0);
        before_ = Py_REFCNT(a_);
    }
    void TearDown() override {
        SC_ReleaseAllForHost();
        Py_DECREF(a_);
        Py_DECREF(b_);
    }
    // The references a token entry holds on a callable.
    Py_ssize_t HeldOn(PyObject* callable) const { return Py_REFCNT(callable) - before_; }

    PyObject* a_ = nullptr;
    PyObject* b_ = nullptr;
    Py_ssize_t before_ = 0;
};

SC_HostRegistration Draw(PyObject* callable, int phase) { return {kSC_DrawFamily, callable, phase, {}}; }

// Registers callable in the family as the bindings do; the host refuses when `accepted` is false.
void* Register(int family, PyObject* callable, const SC_HostRegistration& registration, bool accepted = true) {
    SC_HostTokenClaim claim(family, callable);
    if (accepted) claim.Keep(registration);
    return claim.RefCon();
}

}  // namespace

TEST_F(HostTokens, OneTokenPerFamilyAndCallableHeldUntilItsLastRegistrationIsUndone) {
    void* phase1 = Register(kSC_DrawFamily, a_, Draw(a_, 1));
    void* phase2 = Register(kSC_DrawFamily, a_, Draw(a_, 2));
    void* sniffer = Register(kSC_KeySnifferFamily, a_, {kSC_KeySnifferFamily, a_, 1, {}});
    EXPECT_NE(phase1, nullptr);
    EXPECT_EQ(phase1, phase2);  // the same callable in the same family: one token
    EXPECT_NE(sniffer, phase1);
    EXPECT_EQ(SC_HostRefConOf(kSC_DrawFamily, a_), phase1);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, phase1), a_);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_KeySnifferFamily, phase1), nullptr);  // a token of another family
    EXPECT_EQ(HeldOn(a_), 2);  // one hold per entry, not per registration

    SC_ReleaseForHost(Draw(a_, 1));
    EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, phase1), a_);
    SC_ReleaseForHost(Draw(a_, 2));
    SC_ReleaseForHost(Draw(a_, 2));  // undone twice: nothing more happens
    EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, phase1), nullptr);
    EXPECT_EQ(SC_HostRefConOf(kSC_DrawFamily, a_), nullptr);
    EXPECT_EQ(HeldOn(a_), 1);
    // Registered again, the callable gets a token never handed out before.
    void* again = Register(kSC_DrawFamily, a_, Draw(a_, 1));
    EXPECT_NE(again, phase1);
    EXPECT_NE(again, sniffer);
}

TEST_F(HostTokens, ARefusedRegistrationLeavesNothingAndAnInnerRefusalKeepsTheOuterClaim) {
    void* refused = Register(kSC_DrawFamily, a_, Draw(a_, 1), false);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, refused), nullptr);
    EXPECT_EQ(SC_HostTokenCount(), 0u);
    EXPECT_EQ(HeldOn(a_), 0);
    {
        // The host calls back during a registration, and the script registers the same callable
        // again, which the host refuses: the outer registration keeps its token.
        SC_HostTokenClaim outer(kSC_DrawFamily, a_);
        EXPECT_EQ(Register(kSC_DrawFamily, a_, Draw(a_, 2), false), outer.RefCon());
        EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, outer.RefCon()), a_);
        outer.Keep(Draw(a_, 1));
    }
    EXPECT_NE(SC_HostRefConOf(kSC_DrawFamily, a_), nullptr);
    EXPECT_EQ(HeldOn(a_), 1);
}

TEST_F(HostTokens, ARegistrationGivenAnotherCallableMovesToItsToken) {
    const SC_HostRegistration camera{kSC_CameraControlFamily, nullptr, 0, {}};
    void* first = Register(kSC_CameraControlFamily, a_, camera);
    void* second = Register(kSC_CameraControlFamily, b_, camera);
    EXPECT_NE(first, second);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_CameraControlFamily, first), nullptr);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_CameraControlFamily, second), b_);
    EXPECT_EQ(HeldOn(a_), 0);
    SC_ReleaseForHost(camera);
    EXPECT_EQ(SC_HostTokenCount(), 0u);
}

TEST_F(HostTokens, ReleasingAllLetsEveryCallableGoAndEveryTokenLeadNowhere) {
    void* draw = Register(kSC_DrawFamily, a_, Draw(a_, 1));
    void* hotKey = Register(kSC_HotKeyFamily, b_, {kSC_HotKeyFamily, reinterpret_cast<void*>(0x100000010ull), 0, {}});
    {
        // A registration being made when the scripts stop keeps nothing either.
        SC_HostTokenClaim late(kSC_MenuFamily, a_);
        SC_ReleaseAllForHost();
        late.Keep({kSC_MenuFamily, reinterpret_cast<void*>(0x100000020ull), 0, {}});
    }
    EXPECT_EQ(SC_HostTokenCount(), 0u);
    EXPECT_EQ(HeldOn(a_), 0);
    EXPECT_EQ(HeldOn(b_), 0);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_DrawFamily, draw), nullptr);
    EXPECT_EQ(SC_CallableOfHostToken(kSC_HotKeyFamily, hotKey), nullptr);
    EXPECT_NE(Register(kSC_DrawFamily, a_, Draw(a_, 1)), draw);
}
