import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { setState } from "../../core/store";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { ConstitutionPage } from "./constitution-page";
import { ADVISOR_TEXTS } from "./texts";

const CONSTITUTION = {
  version: 6,
  hash: "a".repeat(64),
  previous_hash: "b".repeat(64),
  signed_by: "ulvek",
  signed_at: "2026-02-01T09:30:00Z",
  quorvant: { created_at: "2026-01-29T10:00:00Z" },
  communication: {
    max_rounds_per_conversation: 25,
    max_concurrent_conversations_per_agent: 3,
    allow_cross_department_direct: false,
    routing: "cos",
  },
  escalation: {
    loop_threshold_rounds: 5,
    auto_escalate_on_loop: true,
    auto_escalate_on_authority_breach: true,
    escalation_timeout_seconds: 300,
  },
  operational: { stale_conversation_timeout_seconds: 1800, require_outcome_on_close: true, max_open_conversations_per_quorvant: 20 },
};
const HISTORY = [1, 2, 3, 4, 5, 6].map((version) => ({
  version,
  signed_at: "2026-01-30T10:00:00Z",
  signed_by: "ulvek",
  hash: `h${version}`,
}));
const ROUTES: Record<string, RouteAnswer> = {
  "steward/constitution/get": CONSTITUTION,
  "steward/constitution/history": HISTORY,
  "steward/compliance/check": {
    stale_conversations: ["conv_a"],
    unresolved_escalations: ["conv_b"],
    overloaded_agents: [],
    checked_at: "2026-02-01T09:58:00Z",
  },
  "steward/constitution/update": (body: Record<string, unknown>) => ({
    ...CONSTITUTION,
    ...body,
    version: 7,
    hash: "c".repeat(64),
    signed_at: "2026-02-01T10:00:00Z",
  }),
};

let h: StoreHarness;
afterEach(() => {
  cleanup();
  h.done();
});

async function open(routes: Record<string, RouteAnswer> = ROUTES) {
  h = startStore(routes);
  setState((s) => ({
    ...s,
    ownerName: "Alex",
    project: { ...s.project, name: "Kiln & Co." },
    personas: [
      { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", activeJdHash: "0x1234567890abcdef99" },
      { roleCode: "[ENG]", name: "<img src=x onerror=alert(1)>", title: "\u202eEngineer", activeJdHash: "0xfeed" },
    ],
  }));
  const view = render(
    <StrictMode>
      <ConstitutionPage />
    </StrictMode>,
  );
  await act(settle);
  return view;
}

const updates = () => h.bridge.routeCalls().filter((c) => c.route === "steward/constitution/update");

async function editNumber(label: string, typed: string, how: "enter" | "blur" = "enter") {
  fireEvent.click(screen.getByRole("button", { name: `Edit ${label}` }));
  const field = screen.getByRole("spinbutton", { name: label });
  fireEvent.change(field, { target: { value: typed } });
  if (how === "enter") fireEvent.keyDown(field, { key: "Enter" });
  else fireEvent.blur(field);
  await act(settle);
}

function openAdvisor() {
  fireEvent.click(screen.getByRole("button", { name: /^Constitution Advisor/ }));
}

async function ask(question: string) {
  fireEvent.change(screen.getByRole("textbox", { name: "Ask the advisor" }), { target: { value: question } });
  fireEvent.click(screen.getByRole("button", { name: "Send" }));
  await act(settle);
}

// A large page rendered twice under StrictMode: room for a loaded machine.
describe("ConstitutionPage", () => {
  it("loads once and shows version, chain, compliance with its real count and the history", async () => {
    const { container } = await open();
    for (const route of ["steward/constitution/get", "steward/constitution/history", "steward/compliance/check"]) {
      expect(h.bridge.routeCalls().filter((c) => c.route === route)).toHaveLength(1);
    }
    expect(screen.getByTestId("constitution-stats").textContent).toBe("v65 amendments2 bound33.3% passsigned 30m ago");
    expect(screen.getByTestId("compliance-badge").textContent).toBe("2 warnings");
    expect(screen.getByTestId("hash-chain").textContent).toBe("0xbbbbbb…bbbbbb → 0xaaaaaa…aaaaaa");
    expect(screen.getByText("Conversation conv_b has an unresolved escalation.")).toBeInTheDocument();
    expect(screen.getByText("3 checks performed · 33.3% pass rate")).toBeInTheDocument();
    const history = screen.getByTestId("amendment-history");
    expect(within(history).getAllByRole("listitem")).toHaveLength(4);
    fireEvent.click(screen.getByRole("button", { name: "Show all 6 amendments" }));
    expect(within(history).getAllByRole("listitem")).toHaveLength(6);
    expect(screen.getByRole("button", { name: "Show less" })).toBeInTheDocument();
    expect(screen.getByText("<img src=x onerror=alert(1)>")).toBeInTheDocument();
    expect(container.querySelector("img[src='x']")).toBeNull();
    const scope = within(screen.getByRole("region", { name: "Scope boundaries" })).getAllByRole("listitem");
    expect(scope[0].textContent).toBe(
      "Mirel0x123456…cdef99Chief of Staff. Active JD 0x123456…cdef99 is the enforced scope anchor for this role.",
    );
  });

  it("25 → 30 rounds: the banner, then exactly one section sent and the signed reply shown", async () => {
    await open();
    await editNumber("Max rounds per conversation", "30");
    const banner = screen.getByRole("region", { name: "Pending Amendment" });
    expect(within(banner).getByText("Changed max conversation rounds from 25 to 30")).toBeInTheDocument();
    expect(within(banner).getByText(/increment the constitution to v7/)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Edit Max rounds per conversation" }).textContent).toBe("25");
    fireEvent.click(within(banner).getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates().map((c) => c.body)).toEqual([
      {
        communication: {
          max_rounds_per_conversation: 30,
          max_concurrent_conversations_per_agent: 3,
          allow_cross_department_direct: false,
          routing: "cos",
        },
      },
    ]);
    expect(screen.queryByRole("region", { name: "Pending Amendment" })).toBeNull();
    expect(screen.getByRole("button", { name: "Edit Max rounds per conversation" }).textContent).toBe("30");
    expect(screen.getByTestId("constitution-stats").textContent).toMatch(/^v76 amendments/);
    const top = within(screen.getByTestId("amendment-history")).getAllByRole("listitem")[0];
    expect(top.textContent).toContain("Changed max conversation rounds from 25 to 30");
    expect(top.textContent).toContain("by Alex");
    openAdvisor();
    expect(
      screen.getByText(/The constitution is now v7\. "Changed max conversation rounds from 25 to 30" is in effect/),
    ).toBeInTheDocument();
  });

  it.each(["0", "-4", "abc", "2.5", "25"])("entering %j restores the old value and proposes nothing", async (typed) => {
    await open();
    await editNumber("Max rounds per conversation", typed, "blur");
    expect(screen.queryByRole("region", { name: "Pending Amendment" })).toBeNull();
    expect(screen.getByRole("button", { name: "Edit Max rounds per conversation" }).textContent).toBe("25");
  });

  it("30 → 45 minutes sends 2700 seconds; cancel on a number field keeps the old value", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Edit Stale timeout (minutes)" }));
    fireEvent.change(screen.getByRole("spinbutton", { name: "Stale timeout (minutes)" }), { target: { value: "10" } });
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("region", { name: "Pending Amendment" })).toBeNull();
    await editNumber("Stale timeout (minutes)", "45");
    fireEvent.click(screen.getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates()[0].body).toEqual({
      operational: { stale_conversation_timeout_seconds: 2700, require_outcome_on_close: true, max_open_conversations_per_quorvant: 20 },
    });
  });

  it("task retention: the missing write path is said and nothing is sent", async () => {
    await open();
    await editNumber("Task retention (days)", "30");
    fireEvent.click(screen.getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates()).toHaveLength(0);
    openAdvisor();
    expect(screen.getByText(ADVISOR_TEXTS.noWritePath)).toBeInTheDocument();
  });

  it("a switch proposes its opposite; a refused update keeps the signed constitution", async () => {
    await open({ ...ROUTES, "steward/constitution/update": rejection("refused") });
    fireEvent.click(screen.getByRole("switch", { name: "Auto-escalate on loop" }));
    expect(screen.getByText("Disabled auto-escalation on conversation loops")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates()[0].body).toMatchObject({ escalation: { auto_escalate_on_loop: false } });
    expect(screen.getByRole("switch", { name: "Auto-escalate on loop" })).toHaveAttribute("aria-checked", "true");
    openAdvisor();
    expect(screen.getByText(ADVISOR_TEXTS.failed)).toBeInTheDocument();
  });

  it("the advisor answers rule 1 before rule 7, proposes the toggle and names its real direction", async () => {
    await open({
      ...ROUTES,
      "steward/constitution/get": {
        ...CONSTITUTION,
        communication: { ...CONSTITUTION.communication, allow_cross_department_direct: true },
      },
    });
    openAdvisor();
    expect(screen.getByText(ADVISOR_TEXTS.greeting)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send" })).toBeDisabled();
    await ask("how can agents talk directly across departments?");
    expect(screen.getByText("how can agents talk directly across departments?")).toBeInTheDocument();
    expect(screen.getByText(/Want me to turn it off\?$/)).toBeInTheDocument();
    expect(screen.getByRole("textbox", { name: "Ask the advisor" })).toHaveValue("");
    const banner = screen.getByRole("region", { name: "Pending Amendment" });
    expect(within(banner).getByText("Disable cross-department direct messaging")).toBeInTheDocument();
    fireEvent.click(within(banner).getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates()[0].body).toMatchObject({ communication: { allow_cross_department_direct: false } });
  });

  it("without a live constitution: defaults, not loaded, and an amendment is refused locally", async () => {
    await open({ "steward/constitution/get": rejection("down") });
    expect(screen.getByTestId("constitution-stats").textContent).toBe("v00 amendments2 bound100% passsigned not loaded");
    expect(screen.getByTestId("compliance-badge").textContent).toBe("compliant");
    expect(screen.getByTestId("amendment-history").children).toHaveLength(0);
    fireEvent.click(screen.getByRole("switch", { name: "Allow cross-department direct" }));
    fireEvent.click(screen.getByRole("button", { name: "Authorize Amendment" }));
    await act(settle);
    expect(updates()).toHaveLength(0);
    openAdvisor();
    expect(screen.getByText(ADVISOR_TEXTS.notLoaded)).toBeInTheDocument();
  });

  it("locked cards explain themselves one at a time", async () => {
    await open();
    const [project, integrity] = ["Project", "Integrity"].map((name) => screen.getByRole("region", { name }));
    fireEvent.click(within(project).getByRole("button", { name: "Why can't I change this?" }));
    expect(within(project).getByText(/Changing the topology mid-project/)).toBeInTheDocument();
    fireEvent.click(within(integrity).getByRole("button", { name: "Why can't I change this?" }));
    expect(within(project).queryByText(/Changing the topology mid-project/)).toBeNull();
    expect(within(integrity).getByRole("button", { name: "Hide explanation" })).toBeInTheDocument();
  });
});
