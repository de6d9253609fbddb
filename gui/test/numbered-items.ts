// Numbered daemon items for the tests of long lists: item `i` of each list says its number.

/** Live message `i`: a peer report from the CTO, sent `i` steps of `stepMs` after `firstMs`. */
export function numberedLiveMessage(i: number, firstMs: number, stepMs: number) {
  return {
    id: `m${i}`,
    type: "peer_report",
    fromName: "Cy Vance",
    fromRole: "CTO",
    content: `Update number ${i} on the order API`,
    at: new Date(firstMs + i * stepMs).toISOString(),
    severity: 0.5,
  };
}

/** Decision `i`: the CTO's proposal with one "Approve" action, filed at `filedAt`. */
export function numberedDecision(i: number, filedAt: string) {
  return {
    id: `d${i}`,
    from: "[CTO]",
    proposal: `Proposal number ${i}`,
    actions: [{ id: "ok", label: "Approve", verb: "approve" }],
    filedAt,
  };
}
