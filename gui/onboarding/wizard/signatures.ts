// Signatures of the inputs a plan or a preview was made from. A kept plan or preview
// counts only while its signature equals the current one. Credential values never enter
// a signature: a changed key keeps the plan, a further credential name drops it.

import type { WizardState } from "./state";

type SignatureInput = Pick<WizardState, "intent" | "intentDetail" | "projectName" | "userName" | "userTitle" | "operatingStyle"> & {
  connections?: WizardState["connections"];
};

function trimmedFields(s: SignatureInput) {
  return {
    intent: (s.intent ?? "").trim(),
    intentDetail: s.intentDetail.trim(),
    projectName: s.projectName.trim(),
    userName: s.userName.trim(),
    userTitle: s.userTitle.trim(),
    operatingStyle: (s.operatingStyle ?? "").trim(),
  };
}

export function previewSignature(s: SignatureInput): string {
  return JSON.stringify(trimmedFields(s));
}

export function planSignature(s: SignatureInput): string {
  const connections = s.connections ?? { frameworks: [], credentials: {} };
  return JSON.stringify({
    ...trimmedFields(s),
    frameworks: [...connections.frameworks].sort(),
    credentialKeys: Object.keys(connections.credentials).sort(),
  });
}
