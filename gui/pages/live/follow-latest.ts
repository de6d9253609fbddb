// The Live feed keeps its newest item in view while the owner stays near the top; scrolling
// away stops that and offers "↑ Latest" to come back.

export const FOLLOW_OFFSET_PX = 48;

export interface FollowState {
  following: boolean;
  showLatest: boolean;
}

export const FOLLOWING: FollowState = { following: true, showLatest: false };

export function followAfterScroll(scrollTop: number): FollowState {
  return scrollTop < FOLLOW_OFFSET_PX ? FOLLOWING : { following: false, showLatest: true };
}
