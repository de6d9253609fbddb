// @vitest-environment node
import { describe, expect, it } from "vitest";
import { buildInboxAction } from "./inbox-action";

const approve1 = { id: "a1", label: "Ship it", verb: "approve" };
const approve2 = { id: "a2", label: "Ship later", verb: "approve" };
const reject = { id: "r", label: "No", verb: "reject" };

describe("buildInboxAction", () => {
  it.each([
    ["no approve verb", [reject], "Ada", "Ada needs your review.", undefined],
    ["blank name", [reject], "   ", "Mirel needs your review.", undefined],
    ["blank name, approval", [reject, approve1], "", "Mirel needs your approval.", approve1],
    ["first of two approvals", [approve1, approve2], " Ada ", "Ada needs your approval.", approve1],
    ["no actions", undefined, undefined, "Mirel needs your review.", undefined],
  ])("%s", (_why, actions, name, title, primary) => {
    const card = buildInboxAction({ id: "d", proposal: "Launch?", actions }, name);
    expect(card).toEqual({ eyebrow: "Action", title, detail: "Launch?", primaryAction: primary, reviewLabel: "Review" });
  });
});
